#pragma once
// The texts the item families show for their kind: the catalogue's, or the placeholders while the
// item is unknown (unidentified, unappraised, or its kind's name hidden).

#include <string>

class IItemImpl;

// The fake or player-given name while the kind is hidden, else the catalogue name.
std::string ShownKindName(const IItemImpl& item);
std::string ShownReading(const IItemImpl& item);
std::string ShownDescription(const IItemImpl& item);
