#pragma once
// Money that reaches the player during a run: the wallet of the progress record and the run's
// money-earned total both grow, the wallet held at 999,999,999.

// Nothing for an amount of 0 or less, or before the progress record is installed.
void EarnMoney(int amount);
