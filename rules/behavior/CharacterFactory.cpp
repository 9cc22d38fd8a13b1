// The one place that maps an actor type to its behaviour class.

#include <array>
#include <new>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "rules/character/Ardith.h"
#include "rules/character/Aubrel.h"
#include "rules/character/Belltonne.h"
#include "rules/character/Belvane.h"
#include "rules/character/Bengrove.h"
#include "rules/character/BossBressel.h"
#include "rules/character/BossVessa.h"
#include "rules/character/Brastel.h"
#include "rules/character/Calvassa.h"
#include "rules/character/Characters.h"
#include "rules/character/Corlis.h"
#include "rules/character/Dorsel.h"
#include "rules/character/Dorveth.h"
#include "rules/character/Drayce.h"
#include "rules/character/Drosa.h"
#include "rules/character/Eswin.h"
#include "rules/character/Fenwyck.h"
#include "rules/character/Floriel.h"
#include "rules/character/Gorwen.h"
#include "rules/character/Guard.h"
#include "rules/character/Gwenna.h"
#include "rules/character/Half.h"
#include "rules/character/Hobbe.h"
#include "rules/character/Hoskel.h"
#include "rules/character/Idrene.h"
#include "rules/character/Imbrel.h"
#include "rules/character/Ismorra.h"
#include "rules/character/Kessie.h"
#include "rules/character/Kestra.h"
#include "rules/character/Lothra.h"
#include "rules/character/Mabelle.h"
#include "rules/character/Mewla.h"
#include "rules/character/Minte.h"
#include "rules/character/Mirelle.h"
#include "rules/character/Morvanne.h"
#include "rules/character/Nimbra.h"
#include "rules/character/Odalys.h"
#include "rules/character/Ombeline.h"
#include "rules/character/Orsavel.h"
#include "rules/character/Oskara.h"
#include "rules/character/Ossiane.h"
#include "rules/character/Ostrel.h"
#include "rules/character/Oxla.h"
#include "rules/character/Peleth.h"
#include "rules/character/Pelwise.h"
#include "rules/character/Pimmet.h"
#include "rules/character/Pipwell.h"
#include "rules/character/Pollard.h"
#include "rules/character/Pollika.h"
#include "rules/character/Quisse.h"
#include "rules/character/SetupCharacters.h"
#include "rules/character/Solenne.h"
#include "rules/character/Solvina.h"
#include "rules/character/Sorbeth.h"
#include "rules/character/Thorvild.h"
#include "rules/character/Tirsane.h"
#include "rules/character/Tovelyn.h"
#include "rules/character/Tuvelle.h"
#include "rules/character/Usmelda.h"
#include "rules/character/Vantine.h"
#include "rules/character/Gelda.h"
#include "rules/character/Velgra.h"
#include "rules/character/Velkhorn.h"
#include "rules/character/Vendra.h"
#include "rules/character/Vessa.h"
#include "rules/character/Wrenna.h"
#include "rules/character/Zephra.h"
#include "rules/character/Zhorra.h"

namespace {

using Maker = std::unique_ptr<IActorImpl> (*)(CActor&);

// Each instantiation has the same signature whatever the class, so its address fits a Maker and
// one table can hold them all. The class has to convert to IActorImpl and offer a constructor
// taking a CActor&, or its row does not compile. Rows that name the same class, as 84 to 86 do
// with Moonhop, share one instantiation; nothing passed from the table tells such an object which
// row it came from, so it has to ask the actor.
template <class Character>
std::unique_ptr<IActorImpl> Make(CActor& actor) {
    // The nothrow form yields null when memory runs out and the constructor is then skipped, so
    // the result is an empty pointer where std::make_unique would throw std::bad_alloc. That
    // covers the allocation of the object itself and no more: an exception thrown by the
    // constructor still reaches the caller, after the memory has been released. The object is
    // owned through IActorImpl from here on, so deleting it relies on a virtual destructor in that
    // base.
    return std::unique_ptr<IActorImpl>(new (std::nothrow) Character(actor));
}

// By actor type id; a type past the table is a Floriel.
constexpr std::array<Maker, 93> kCharacterClasses = {
    &Make<Bressel>,      // 0 Bressel
    &Make<Tirsane>,      // 1 Tirsane
    &Make<Minte>,        // 2 Minte
    &Make<Solvina>,      // 3 Solvina
    &Make<Mewla>,        // 4 Mewla
    &Make<Vessa>,        // 5 Vessa
    &Make<Doll>,         // 6 Doll
    &Make<Gorwen>,       // 7 Gorwen
    &Make<Usmelda>,      // 8 Usmelda
    &Make<Quisse>,       // 9 Quisse
    &Make<Guard>,        // 10 Guard
    &Make<Velkhorn>,     // 11 Velkhorn
    &Make<Half>,         // 12 Half
    &Make<Pelwise>,      // 13 Pelwise
    &Make<Dorsel>,       // 14 Dorsel
    &Make<Mabelle>,      // 15 Mabelle
    &Make<Drosa>,        // 16 Drosa
    &Make<Sorbeth>,      // 17 Sorbeth
    &Make<Vendra>,       // 18 Vendra
    &Make<Ostrel>,       // 19 Ostrel
    &Make<Ulvana>,       // 20 Ulvana
    &Make<Tuvelle>,      // 21 Tuvelle
    &Make<Nimbra>,       // 22 Nimbra
    &Make<Fenwyck>,      // 23 Fenwyck
    &Make<Mirelle>,      // 24 Mirelle
    &Make<Gwenna>,       // 25 Gwenna
    &Make<AmselWhite>,   // 26 AmselWhite
    &Make<Duskmote>,     // 27 Duskmote
    &Make<Corvetta>,     // 28 Corvetta
    &Make<Tessamo>,      // 29 Tessamo
    &Make<Tovelyn>,      // 30 Tovelyn
    &Make<Pollika>,      // 31 Pollika
    &Make<Zhorra>,       // 32 Zhorra
    &Make<Hadria>,       // 33 Hadria
    &Make<Belvane>,      // 34 Belvane
    &Make<Ardith>,       // 35 Ardith
    &Make<Sorrick>,      // 36 Sorrick
    &Make<Peleth>,       // 37 Peleth
    &Make<Lirabel>,      // 38 Lirabel
    &Make<Pipwell>,      // 39 Pipwell
    &Make<Gelda>,        // 40 Gelda
    &Make<Oxla>,         // 41 Oxla
    &Make<Velgra>,       // 42 Velgra
    &Make<Ismorra>,      // 43 Ismorra
    &Make<Eswin>,        // 44 Eswin
    &Make<Zephra>,       // 45 Zephra
    &Make<Orsavel>,      // 46 Orsavel
    &Make<Kessie>,       // 47 Kessie
    &Make<Halvard>,      // 48 Halvard
    &Make<Noxel>,        // 49 Noxel
    &Make<Dorveth>,      // 50 Dorveth
    &Make<Floriel>,      // 51 Floriel
    &Make<Idrene>,       // 52 Idrene
    &Make<Tidecrawler>,  // 53 Tidecrawler
    &Make<Aubrel>,       // 54 Aubrel
    &Make<Glimmerwyn>,   // 55 Glimmerwyn
    &Make<Hoskel>,       // 56 Hoskel
    &Make<Dawnbell>,     // 57 Dawnbell
    &Make<Ombeline>,     // 58 Ombeline
    &Make<Hobbe>,        // 59 Hobbe
    &Make<Odalys>,       // 60 Odalys
    &Make<Bengrove>,     // 61 Bengrove
    &Make<Calvassa>,     // 62 Calvassa
    &Make<Gorvald>,      // 63 Gorvald
    &Make<Drayce>,       // 64 Drayce
    &Make<Pimmet>,       // 65 Pimmet
    &Make<Lothra>,       // 66 Lothra
    &Make<Corlis>,       // 67 Corlis
    &Make<Kestra>,       // 68 Kestra
    &Make<Vantine>,      // 69 Vantine
    &Make<Mochel>,       // 70 Mochel
    &Make<Oskara>,       // 71 Oskara
    &Make<Calendry>,     // 72 Calendry
    &Make<Ossiane>,      // 73 Ossiane
    &Make<Brastel>,      // 74 Brastel
    &Make<Solenne>,      // 75 Solenne
    &Make<Morvanne>,     // 76 Morvanne
    &Make<Wrenna>,       // 77 Wrenna
    &Make<Pollard>,      // 78 Pollard
    &Make<MameHoskel>,   // 79 MameHoskel
    &Make<BossVessa>,    // 80 BossVessa
    &Make<PipsyMouse>,   // 81 PipsyMouse
    &Make<Thorvild>,     // 82 Thorvild
    &Make<BossBressel>,  // 83 BossBressel
    &Make<Moonhop>,      // 84 Moonhop1
    &Make<Moonhop>,      // 85 Moonhop2
    &Make<Moonhop>,      // 86 Moonhop3
    &Make<Imbrel>,       // 87 Imbrel
    &Make<MobKappa>,     // 88 MobKappa1
    &Make<MobKappa>,     // 89 MobKappa2
    &Make<MobKappa>,     // 90 MobKappa3
    &Make<NPCVendra>,    // 91 NPCVendra
    &Make<NPCOmbeline>,  // 92 NPCOmbeline
};

// This number has to follow Floriel's row. A class inserted above it would move Floriel to 52 and
// leave 51 on Dorveth. It also has to stay below the table's size, because it is used as an index
// with no further check.
constexpr int kFallbackType = 51;

}  // namespace

// The type is read from the actor's status at the time of the call, so the status has to be filled
// in first, and writing another type later does not change an object already made here. The result
// is empty when the allocation failed. The maker's unique_ptr to IActorImpl converts to one of
// IActorBehavior on return, which moves the ownership and copies nothing.
std::unique_ptr<IActorBehavior> CreateActorBehavior(CActor& actor) {
    // As a std::size_t the id compares with size() without mixing signed and unsigned; a negative
    // value would arrive as a very large one and take the fallback.
    const std::size_t type = actor.GetStatus().type;
    // Type 92 is the last to use its own row, and 93 already goes to row 51. Position alone ties
    // an id to its class, as the numbers beside the rows are comments that the compiler does not
    // check. Dropping a row without lowering the array's size would still compile, shift the ids
    // after it and leave a null maker at the end, while a row too many is a compile error.
    return kCharacterClasses[type < kCharacterClasses.size() ? type : kFallbackType](actor);
}
