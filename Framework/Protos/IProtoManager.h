// Access to the loaded static data root.
#pragma once

#include <memory>

#include "Framework/Protos/DataSources.pb.h"

namespace Kestrel {

class IProtoManager {
public:
    virtual ~IProtoManager() = default;
    // The loaded root; null until the data file has been read and decoded.
    virtual std::shared_ptr<const DataSources> GetData() = 0;
};

}  // namespace Kestrel
