/*
 * The instance is built on the first call and shared afterwards.
 */
#include "persist/CarryOver.h"

CarryOver& CarryOver::Instance() {
    static CarryOver instance;
    return instance;
}
