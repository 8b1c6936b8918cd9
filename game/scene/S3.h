// The component of the empty scene S3; it does nothing.
#pragma once

#include "engine/core/Component.h"

class S3 : public engine::Component {};
