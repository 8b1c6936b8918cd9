// Takes the dyed shoes its dyeing machine hands over to its dyed-shoes shelf.
//
// Content type "CarryWorker4": {"shelf": path, "area": path of the DyeingMachine}.
#pragma once

#include "game/floor/OutputFedCarrier.h"

class CarryWorker4 : public OutputFedCarrier {
public:
    static void RegisterContentType();
};
