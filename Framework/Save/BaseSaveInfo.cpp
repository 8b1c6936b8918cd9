/*
 * Throws at run time for a record type without its own defaults.
 */
#include "Framework/Save/BaseSaveInfo.h"

#include <stdexcept>

void BaseSaveInfo::InitDefault() {
    throw std::logic_error("BaseSaveInfo.InitDefault Not impl!");
}
