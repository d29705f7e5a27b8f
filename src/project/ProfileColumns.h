// The table of the profile's columns, which every list of them reads: a
// node's six numbers, in the order the profile grid shows them after the
// node's number (grid columns 1 to 6) and a row pasted from a spreadsheet
// gives them, then its node type (the grid's last column, a code of
// NodeTypes.h). The store and the record name each column alike.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "project/ProjectStore.h"

namespace vemora {

struct ProfileNumberColumn
{
    std::string_view name; // heads the import's preview, names a refused pasted cell
    Array1<float, MaxNodes> ProjectStore::*store;
    Array1<float, MaxNodes> ProjectRecord::*record;
};

inline constexpr int ProfileNumberCount = 6;
inline constexpr std::array<ProfileNumberColumn, ProfileNumberCount> ProfileNumberColumns = {{
    {"Elevation", &ProjectStore::NodeElevation, &ProjectRecord::NodeElevation},
    {"Accumulated length", &ProjectStore::NodeAccumulatedLength,
     &ProjectRecord::NodeAccumulatedLength},
    {"Pipe diameter", &ProjectStore::PipeDiameter, &ProjectRecord::PipeDiameter},
    {"Pipe wall thickness", &ProjectStore::WallThickness, &ProjectRecord::WallThickness},
    {"Pipe cost/metre", &ProjectStore::PipeCostPerMetre, &ProjectRecord::PipeCostPerMetre},
    {"Secondary loss", &ProjectStore::SecondaryLoss, &ProjectRecord::SecondaryLoss},
}};

// A number column of a store or a record, indexed 1..MaxNodes.
template <typename Holder> auto& ColumnOf(Holder& holder, const ProfileNumberColumn& column)
{
    if constexpr (std::is_same_v<std::remove_const_t<Holder>, ProjectStore>)
        return holder.*column.store;
    else
        return holder.*column.record;
}

// Calls each(column of holder, ...) for every column of the profile in turn,
// the node type last, of one holder or of several side by side (a store or a
// record each): each(from, to) copies, each(a, b) compares.
template <typename Each, typename... Holders>
void ForEachProfileColumn(Each each, Holders&... holders)
{
    for (const ProfileNumberColumn& column : ProfileNumberColumns)
        each(ColumnOf(holders, column)...);
    each(holders.NodeTypeCode...);
}

} // namespace vemora
