// The interface every manager of the registry implements.
#pragma once

class IMgr {
public:
    virtual ~IMgr() = default;
    // Starts the manager's own initialisation; it may finish at once or over later frames.
    virtual void Init() = 0;
    // True once the manager is ready.
    virtual bool IsInited() = 0;
    // True if the registry may move on even though the manager is not ready.
    virtual bool CanSkip() = 0;
    // Releases what the manager holds.
    virtual void Dispose() = 0;
};
