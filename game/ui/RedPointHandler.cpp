/*
 * Keeps a tree of badge nodes by path and lights or clears them together with their ancestors.
 * TriggerRed appends to a saved list and updates an existing node, while ShowState updates the
 * node without saving; both go through SetNodeRed. Regist attaches a widget and replays the saved
 * list in order, so later entries for a path override earlier ones.
 */
#include "game/ui/RedPointHandler.h"

#include "Framework/Save/SaveManager.h"
#include "engine/core/Log.h"

namespace {
std::optional<RedPointInfo>& Loaded() {
    static std::optional<RedPointInfo> rinfo;
    return rinfo;
}
}  // namespace

std::map<std::string, std::unique_ptr<RedPointNode>>& RedPointHandler::nodeDic() {
    static std::map<std::string, std::unique_ptr<RedPointNode>> nodes;
    return nodes;
}

RedPointInfo& RedPointHandler::Info() {
    if (!Loaded()) Loaded() = Kestrel::SaveManager::Load<RedPointInfo>();
    return *Loaded();
}

void RedPointHandler::Reset() {
    nodeDic().clear();
    Loaded().reset();
}

std::string RedPointHandler::ParentPathOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Creates a missing node, so null comes back only for an empty path. The map owns the node, and
// UnRegister or Reset destroys it.
RedPointNode* RedPointHandler::GetNode(const std::string& path) {
    if (path.empty()) return nullptr;
    auto& nodes = nodeDic();
    if (auto found = nodes.find(path); found != nodes.end()) return found->second.get();
    auto node = std::make_unique<RedPointNode>();
    node->path = path;
    node->parentPath = ParentPathOf(path);
    return nodes.emplace(path, std::move(node)).first->second.get();
}

bool RedPointHandler::HasNode(const std::string& path) {
    return nodeDic().contains(path);
}

void RedPointHandler::Regist(const std::string& path, IRedPointNodeReciever* reciever) {
    if (RedPointNode* node = GetNode(path)) {
        node->reciever = reciever;
        // A node lit before its widget came (a parent of a lit leaf) shows at once.
        node->SetType(node->type);
    }
    RefreshRedPoints();
}

void RedPointHandler::UnRegister(const std::string& path) {
    nodeDic().erase(path);
}

void RedPointHandler::TriggerRed(const std::string& path, eRedPointType type) {
    SaveRed(path, type);
    // Without a node the change is only saved; the next replay creates the node and applies it.
    if (HasNode(path)) SetNodeRed(GetNode(path), type);
}

void RedPointHandler::ShowState(const std::string& path, bool lit) {
    SetNodeRed(GetNode(path), lit ? eRedPointType::Red : eRedPointType::None);
}

void RedPointHandler::RefreshRedPoints() {
    // By index: a widget told of its kind may register another path, which replays again.
    const auto& entries = Info().redpoints;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Copied, since a widget told of its kind could trigger a badge and grow the list, moving
        // its entries.
        const RedPoint entry = entries[i];
        if (RedPointNode* node = GetNode(entry.path)) SetNodeRed(node, entry.redPointType);
    }
}

std::vector<RedPointNode*> RedPointHandler::GetChildren(const RedPointNode& node) {
    std::vector<RedPointNode*> children;
    for (auto& [path, child] : nodeDic())
        if (child->parentPath == node.path) children.push_back(child.get());
    return children;
}

bool RedPointHandler::IsNodeAllClean(const RedPointNode& node) {
    // isSelf marks a node lit in its own right, as opposed to one lit only through a descendant.
    if (node.isSelf) return false;
    for (const RedPointNode* child : GetChildren(node))
        if (!IsNodeAllClean(*child)) return false;
    return true;
}

void RedPointHandler::SetNodeRed(RedPointNode* node, eRedPointType type) {
    if (!node) return;
    if (type != eRedPointType::None) {
        SetNodeNParent(node, type, true);
        return;
    }
    node->isSelf = false;
    // With a lit descendant the node keeps its kind and its ancestors are left alone.
    if (IsNodeAllClean(*node)) SetNodeNParent(node, eRedPointType::None, false);
}

void RedPointHandler::SetNodeNParent(RedPointNode* node, eRedPointType type, bool isSelf) {
    node->isSelf = isSelf && type != eRedPointType::None;
    node->SetType(type);
    std::string parentPath = node->parentPath;
    while (!parentPath.empty()) {
        RedPointNode* ancestor = GetNode(parentPath);
        // Clearing Area3 while its sibling Area4 is lit stops at their parent, which stays lit,
        // and so do the nodes above it. Lighting does not stop early and gives every ancestor the
        // new kind.
        if (type == eRedPointType::None && !IsNodeAllClean(*ancestor)) break;
        ancestor->SetType(type);
        parentPath = ancestor->parentPath;
    }
}

void RedPointHandler::SaveRed(const std::string& path, eRedPointType type) {
    // Clearing appends a None entry too; without it a replay would light the badge again.
    Info().redpoints.emplace_back(path, type);
    Kestrel::SaveManager::Save(Info());
}

std::string RedPointHandler::GetPath(const IRedPointNodeReciever* reciever) {
    for (auto& [path, node] : nodeDic())
        if (node->reciever == reciever) return path;
    engine::Log::Error("Not right path!");
    return "";
}

std::string RedPointHandler::GetParentPath(const IRedPointNodeReciever* reciever) {
    for (auto& [path, node] : nodeDic())
        if (node->reciever == reciever) return node->parentPath;
    engine::Log::Error("No right path!");
    return "";
}

bool RedPointHandler::IsNodeRed(const std::string& path) {
    // Asking creates the node when it is missing, and a New badge counts as red here.
    RedPointNode* node = GetNode(path);
    if (!node) {
        engine::Log::Error("Cant find node at path:" + path);
        return false;
    }
    return node->type != eRedPointType::None;
}
