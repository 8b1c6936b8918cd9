// The badge registry: a tree of paths ("Equip", "Equip/Normal", "Equip/Normal/ID") where a lit
// leaf lights every ancestor and a cleared one clears each ancestor that has nothing else lit.
// Every raise and clear is saved and replayed whenever a widget registers, so badges survive
// a restart.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/RedPointInfo.h"
#include "game/ui/RedPointNode.h"

class RedPointHandler {
public:
    // Attaches `reciever` to the node at `path` (creating it) and shows it the node's state,
    // then replays the saved badges.
    static void Regist(const std::string& path, IRedPointNodeReciever* reciever);
    static void UnRegister(const std::string& path);
    // Saves the change, then shows it when a node exists at `path`.
    static void TriggerRed(const std::string& path, eRedPointType type);
    // Lights (Red) or clears the badge at `path` for something a panel works out from the game's
    // state, through the tree as TriggerRed does. Not saved: the panel works it out again
    // whenever it opens, and the saved list would grow on every change of the balance.
    static void ShowState(const std::string& path, bool lit);
    // Replays every saved entry in order; later entries for a path win.
    static void RefreshRedPoints();
    // The node at `path`, created when missing; null for an empty path.
    static RedPointNode* GetNode(const std::string& path);
    static bool HasNode(const std::string& path);
    static std::vector<RedPointNode*> GetChildren(const RedPointNode& node);
    // False when the node's own badge is lit; else true when every child is all clean.
    static bool IsNodeAllClean(const RedPointNode& node);
    static void SetNodeRed(RedPointNode* node, eRedPointType type);
    static void SetNodeNParent(RedPointNode* node, eRedPointType type, bool isSelf);
    // Appends an entry to the saved list and saves it.
    static void SaveRed(const std::string& path, eRedPointType type);
    // Of the first node `reciever` is attached to; "" with an error line when there is none.
    static std::string GetPath(const IRedPointNodeReciever* reciever);
    static std::string GetParentPath(const IRedPointNodeReciever* reciever);
    // Whether the node's kind is not None; false with an error line for an empty path.
    static bool IsNodeRed(const std::string& path);

    // "Equip/Normal/ID" -> "Equip/Normal"; "" for a path without "/".
    static std::string ParentPathOf(const std::string& path);
    // Forgets the nodes and the loaded record (tests, a new run in the same process).
    static void Reset();

private:
    static RedPointInfo& Info();
    static std::map<std::string, std::unique_ptr<RedPointNode>>& nodeDic();
};
