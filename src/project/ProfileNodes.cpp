#include "project/ProfileNodes.h"

#include <algorithm>
#include <bit>

namespace vemora {

namespace {

// The nodes before the first empty one, of a store or a record.
template <typename Nodes> int NodesBeforeEndMark(const Nodes& nodes)
{
    int count = 0;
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
    return static_cast<int16_t>(std::clamp(nodes, 2, MaxNodes));
}

bool SameProfile(const ProjectRecord& a, const ProjectRecord& b)
{
    const int count = NodesBeforeEndMark(a);
    if (count != NodesBeforeEndMark(b)) return false;
    using Column = std::array<float, 501> ProjectRecord::*;
    const Column columns[] = {
        &ProjectRecord::NodeElevation,    &ProjectRecord::NodeAccumulatedLength,
        &ProjectRecord::PipeDiameter,     &ProjectRecord::WallThickness,
        &ProjectRecord::PipeCostPerMetre, &ProjectRecord::SecondaryLoss};
    for (std::size_t n = 1; n <= static_cast<std::size_t>(count); ++n) {
        for (Column column : columns)
            if (std::bit_cast<uint32_t>((a.*column)[n]) != std::bit_cast<uint32_t>((b.*column)[n]))
                return false;
        if (a.NodeTypeCode[n] != b.NodeTypeCode[n]) return false;
    }
    return true;
}

} // namespace vemora
