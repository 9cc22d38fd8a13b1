#pragma once
// The item families' classes in the item factory's table: amulets, seal orbs, gap containers, foods,
// drugs, paper tags and spell cards. The data start-up registers them before it makes any item.

// Registers the classes of every family once; later calls do nothing.
void RegisterItemFamilies();
