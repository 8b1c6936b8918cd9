// Takes the shoes its print area hands over to its shoes shelf.
//
// Content type "CarryWorker2": {"shelf": path, "area": path of the PrintArea}.
#pragma once

#include "game/floor/OutputFedCarrier.h"

class CarryWorker2 : public OutputFedCarrier {
public:
    static void RegisterContentType();
};
