/*
 * Turns a flat list of leaves with dotted paths into layout text. Each path is upper-cased and
 * split into a tree of groups, which is then written depth first. A group is written as a quoted
 * STRUCTURE header with its member count in hex, followed by its members in braces. A leaf is
 * written as its limits, name and type, followed by a running hex address.
 */
#include "layouttext.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

namespace testsupport {

namespace {

// A node with a null leaf is a group; otherwise it points into the caller's leaves, which must
// outlive the tree.
struct Node {
    std::string name;
    const LayoutLeaf* leaf = nullptr;
    std::vector<std::unique_ptr<Node>> members;
};

// Finds a group member by name, ignoring leaves of that name, or else appends a new group. For
// example, A.B.X and A.C.Y share group A, which keeps the place where A first appeared.
Node* Child(Node& group, const std::string& name)
{
    for (auto& member : group.members)
        if (member->name == name && !member->leaf)
            return member.get();
    group.members.push_back(std::make_unique<Node>());
    group.members.back()->name = name;
    return group.members.back().get();
}

void Write(const Node& node, std::ostringstream& out, unsigned& address)
{
    if (!node.leaf) {
        out << '"' << node.name << "\" \"STRUCTURE\" " << std::hex << node.members.size() << std::dec << " {\n";
        for (const auto& member : node.members)
            Write(*member, out, address);
        out << "}\n";
        return;
    }
    const LayoutLeaf& leaf = *node.leaf;
    out << leaf.limits << " \"" << node.name << "\" \"" << leaf.type << "\" " << std::hex << address;
    // Each leaf takes four address units, so the third leaf written gets hex 8.
    address += 4;
    if (leaf.type == "STRING" || leaf.type == "BITFIELD")
        out << ' ' << leaf.length;
    else if (leaf.type == "BIT")
        out << " 0";
    else if (leaf.type == "BYTE_SELECTION" || leaf.type == "WORD_SELECTION") {
        out << ' ' << leaf.items.size() << " {";
        for (const auto& [name, value] : leaf.items)
            out << " \"" << name << "\" " << value;
        out << " }";
    }
    out << std::dec << '\n';
}

} // namespace

std::string LayoutText(const std::vector<LayoutLeaf>& leaves)
{
    Node root;
    for (const LayoutLeaf& leaf : leaves) {
        std::string path = leaf.path;
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        Node* group = &root;
        size_t start = 0;
        for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1)
            group = Child(*group, path.substr(start, dot - start));
        group->members.push_back(std::make_unique<Node>());
        group->members.back()->name = path.substr(start);
        group->members.back()->leaf = &leaf;
    }
    std::ostringstream out;
    unsigned address = 0;
    for (const auto& member : root.members)
        Write(*member, out, address);
    return out.str();
}

} // namespace testsupport
