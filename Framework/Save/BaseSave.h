// An empty base class for saved objects outside the record store; nothing derives from it yet.
#pragma once

namespace Kestrel {

class BaseSave {
public:
    virtual ~BaseSave() = default;
};

}  // namespace Kestrel
