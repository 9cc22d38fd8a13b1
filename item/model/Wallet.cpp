/*
 * Credits positive amounts to the wallet and the earned total of the installed progress record.
 */
#include "item/model/Wallet.h"

#include <algorithm>
#include <cstdint>

#include "item/model/ItemManagers.h"
#include "persist/GameData.h"

namespace {

constexpr std::int64_t kMaxMoney = 999999999;

}  // namespace

void EarnMoney(int amount) {
    GameData* progress = GetItemServices().progress;
    if (progress == nullptr || amount <= 0) {
        return;
    }
    // Summed in 64 bits before capping: 999,999,990 plus 50 gives 999,999,999, while the total
    // below is still passed the full 50.
    const std::int64_t after = std::min<std::int64_t>(std::int64_t{progress->head.money} + amount, kMaxMoney);
    GameData::AddToCounter(progress->GetCurrentPlayerRecord().total_money, static_cast<std::uint64_t>(amount));
    progress->head.money = static_cast<std::uint32_t>(after);
}
