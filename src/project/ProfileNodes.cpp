/*
 * Finds where a profile ends, at the first node marked empty, and compares the profiles of two
 * records up to that point.
 */
#include "project/ProfileNodes.h"

#include <algorithm>
#include <cstring>

#include "project/ProfileColumns.h"

namespace vemora {

namespace {

// The nodes before the first empty one, of a store or a record.
template <typename Nodes> int NodesBeforeEndMark(const Nodes& nodes)
{
    int count = 0;
    // Counting starts at node 1 and stops at the first node holding the mark in both values, or
    // after MaxNodes nodes.
    while (count < MaxNodes && !IsEndOfProfileMark(nodes.NodeElevation[count + 1],
                                                   nodes.NodeAccumulatedLength[count + 1]))
        ++count;
    return count;
}

} // namespace

bool IsEndOfProfileMark(float elevation, float accumulatedLength)
{
    return elevation == UnusedNode && accumulatedLength == UnusedNode;
}

int16_t ProfileNodeCount(const ProjectStore& store)
{
    return ProfileRowsShown(NodesBeforeEndMark(store));
}

int16_t ProfileRowsShown(int nodes)
{
    // A profile of 0 or 1 nodes still shows 2 rows.
    return static_cast<int16_t>(std::clamp(nodes, 2, MaxNodes));
}

bool SameProfileNodes(const ProjectRecord& a, const ProjectRecord& b)
{
    const int count = NodesBeforeEndMark(a);
    if (count != NodesBeforeEndMark(b)) return false;
    bool same = true;
    // Nodes 1..count of each column, bit for bit.
    ForEachProfileColumn(
        [&](const auto& x, const auto& y) {
            // memcmp compares bits, so 0 and -0 differ; once a column differs, the rest are
            // skipped.
            same = same &&
                   std::memcmp(&x[1], &y[1], static_cast<std::size_t>(count) * sizeof x[1]) == 0;
        },
        a, b);
    return same;
}

} // namespace vemora
