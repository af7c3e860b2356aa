/*
 * Walks the accessibility tree depth first from the window's own interface, adding each match to
 * one shared vector, so a parent comes before its children. A window without an interface gives an
 * empty list.
 */
#include "AccessibleTree.h"

#include <QAccessibleInterface>
#include <QWidget>

namespace {

QString objectNameOf(QAccessibleInterface *node)
{
    for (QObject *o = node->object(); o != nullptr; o = o->parent())
        if (!o->objectName().isEmpty())
            return o->objectName();
    return QStringLiteral("(unnamed object)");
}

void walk(QAccessibleInterface *node, std::vector<AccessibleControl> &found, int depth)
{
    const QAccessible::State state = node->state();
    // Returning here drops the whole subtree, not just this node. Depths 0 to 64 are visited.
    if (state.invisible || state.offscreen || depth > 64)
        return;
    // A disabled or unfocusable node is left out, but its children are still walked.
    if (state.focusable && !state.disabled)
        found.push_back({objectNameOf(node), node->text(QAccessible::Name).trimmed(), node->role()});
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            walk(child, found, depth + 1);
}

} // namespace

std::vector<AccessibleControl> FocusableControls(QWidget &window)
{
    std::vector<AccessibleControl> found;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window))
        walk(root, found, 0);
    return found;
}
