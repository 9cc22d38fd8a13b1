/*
 * Holds the one shared FireServices, built empty on first call.
 */
#include "rules/action/fire/FireServices.h"

FireServices& GetFireServices() {
    static FireServices services;
    return services;
}
