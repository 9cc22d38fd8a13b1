/*
 * Gives each food kind in range the same class, CFoodImpl, and null to the rest.
 */
#include "item/kinds/food/FoodClasses.h"

#include "item/kinds/food/FoodImpl.h"
#include "script/enums/ItemEnums.h"

ItemConstructor FoodConstructor(int kind) {
    switch (kind) {
        default:
            return kind >= 0 && kind < eFoodType::MaxFood ? ConstructItem<CFoodImpl> : nullptr;
    }
}
