#pragma once
// The trap kinds' classes in the item factory's table, in place of the plain trap item.

// Registers every built trap kind once; later calls do nothing.
void RegisterTrapClasses();
