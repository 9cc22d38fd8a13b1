#pragma once
// The equipment service counter's three paid services on carried items: the seals taken off into
// the warehouse with the item, the correction strengthened, the curse lifted and a blessing given.
// Which items qualify, what they cost, the payment and the services themselves.

#include <cstdint>
#include <vector>

class IItemImpl;
class IServiceRun;

namespace EquipmentService {
inline constexpr int kRemoveSeals = 0;
inline constexpr int kStrengthen = 1;
inline constexpr int kBless = 2;
inline constexpr int kCount = 3;
}  // namespace EquipmentService

// The fee that no wallet reaches: a count of items so large that the fee passes the wallet's cap.
inline constexpr std::int64_t kUnpayableFee = 1000000000;

// The candidates the service applies to: items with seals of their own, weapons and shields below
// their maximum correction, items not yet blessed.
std::vector<IItemImpl*> QualifyingItems(int service, const std::vector<IItemImpl*>& candidates);
// The fee for the qualifying items; kUnpayableFee when it would pass 999,999,999.
std::int64_t ServiceFee(int service, const std::vector<IItemImpl*>& items);
// The fee leaves the wallet and joins the service's total (held at 999,999,999); a strengthening or
// a blessing counts its service counter down (not below 0). False, with nothing paid, when the
// wallet is short.
bool PayServiceFee(int service, std::int64_t fee, IServiceRun& run);
// The service on every item, with its log lines. Seals go to the warehouse while it keeps an
// entry for each item still to be stored.
void ApplyService(int service, const std::vector<IItemImpl*>& items, IServiceRun& run);
