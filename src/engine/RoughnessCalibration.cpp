/*
 * Computes, for each flow scenario, the results of the four sections between consecutive measuring
 * points, and formats one section for the results grid. CalibrationProfileOf builds the node
 * profile from the project and results stores. CalibrateScenario or CalibrateRoughness converts a
 * scenario's flow once and hands each pair of points to CalibrateSection. CalibrateSection fills
 * its section step by step and returns at the first quantity it cannot compute, so every later
 * quantity stays absent. The node chainage texts depend only on the profile, so CalibrateRoughness
 * formats them once and shares them across all scenarios.
 */
#include "engine/RoughnessCalibration.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/CalibrationUnits.h"
#include "engine/NumberFormat.h"
#include "engine/RoughnessFormulas.h"
#include "project/UnitTables.h"

namespace vemora {
namespace {

// A product of two known values, absent when either is absent or it is not finite.
std::optional<double> Times(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b) return std::nullopt;
    const double x = *a * *b;
    // Overflow to infinity, or a NaN such as infinity times 0, gives an absent value instead of
    // passing a non-finite number on.
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// Measured head at a point, m of water.
std::optional<double> PointHead(const MeasuringPoint& p, std::optional<double> levelFactor,
                                std::optional<double> pressureFactor)
{
    // Both parts must be known: with no level factor (an unknown elevation unit) or no pressure
    // factor, the point has no head.
    const auto z = Times(p.elevation, levelFactor);
    const auto h = Times(p.pressure, pressureFactor);
    if (!z || !h) return std::nullopt;
    return *z + *h;
}

// The node chainages as the point list shows them ("#0.000"), so that a
// point picked from that list finds its node.
std::vector<std::string> NodeChainageTexts(const CalibrationProfile& profile)
{
    std::vector<std::string> texts;
    texts.reserve(profile.nodes.size());
    // A node with a non-finite chainage keeps an empty text, so that index k - 1 still belongs to
    // node k.
    for (const CalibrationNode& node : profile.nodes)
        texts.push_back(std::isfinite(node.chainage) ? FormatThreeDecimals(node.chainage)
                                                     : std::string());
    return texts;
}

// The last node (1-based) whose chainage text equals the point's.
std::optional<int> MatchingNode(double chainage, const std::vector<std::string>& nodeTexts)
{
    if (!std::isfinite(chainage)) return std::nullopt;
    const std::string text = FormatThreeDecimals(chainage);
    // The search runs from the end, so among nodes with equal texts the highest number wins. For
    // example, texts {"0.000", "10.000", "10.000"} and a point at 10 give node 3.
    for (std::size_t k = nodeTexts.size(); k > 0; --k)
        if (nodeTexts[k - 1] == text) return static_cast<int>(k);
    return std::nullopt;
}

// Levels from the start node to the end node: the head of the first point,
// then down the measured gradient along the node chainages.
std::vector<double> SectionGradeline(const CalibrationProfile& profile, int start, int end,
                                     double startHead, double chainageFactor, double S)
{
    std::vector<double> levels;
    // A section whose start node lies after its end node has no gradeline. Equal nodes give the
    // single level startHead.
    if (start > end) return levels;
    levels.push_back(startHead);
    for (int k = start + 1; k <= end; ++k) {
        // nodes[k - 1] is node k, so run is the chainage from node k - 1 to node k in the chainage
        // unit. It is turned into metres before applying S. For example, a run of 500 m with S =
        // 0.002 takes a head of 100 down to 99.
        const double run = profile.nodes[static_cast<std::size_t>(k - 1)].chainage -
                           profile.nodes[static_cast<std::size_t>(k - 2)].chainage;
        const double level = levels.back() - run * chainageFactor * S;
        // One non-finite level discards the whole gradeline, not just the rest of it.
        if (!std::isfinite(level)) return {};
        levels.push_back(level);
    }
    return levels;
}

// D = sum of D(k) L(k) over the pipes k = start .. end - 1, divided by the
// summed length of those pipes: the mean of the pipes themselves, whatever
// chainage was typed for the points.
std::optional<double> MeanDiameter(const CalibrationProfile& profile, int start, int end)
{
    // With start >= end, no pipe lies between the nodes, for example when the end point has the
    // lower chainage.
    if (start >= end) return std::nullopt;
    double sum = 0, length = 0;
    // Pipe k runs from node k to node k + 1 and is stored at nodes[k - 1], so the end node's own
    // pipe is left out. For example, 100 m of 0.3 and 300 m of 0.2 give (30 + 60) / 400 = 0.225 m.
    for (int k = start; k < end; ++k) {
        const CalibrationNode& node = profile.nodes[static_cast<std::size_t>(k - 1)];
        sum += node.innerDiameter * node.pipeLength;
        length += node.pipeLength;
    }
    const double D = sum / length;
    // A zero summed length gives 0 / 0, a NaN. !(D > 0) rejects it as well as zero and negative
    // means.
    if (!(D > 0) || !std::isfinite(D)) return std::nullopt;
    return D;
}

// A roughness below zero has no meaning: the measured loss is below the
// smooth-pipe loss at this flow.
std::optional<double> Roughness(std::optional<double> ks)
{
    if (!ks || *ks < 0) return std::nullopt;
    return ks;
}

CalibrationSection CalibrateSection(const MeasuringPoint& from, const MeasuringPoint& to,
                                    std::optional<double> Q, std::optional<double> pressureFactor,
                                    const CalibrationProfile& profile,
                                    const std::vector<std::string>& nodeTexts)
{
    CalibrationSection s;
    // A point holding only some of its values leaves the section unmeasured, with every quantity
    // absent.
    if (!from.Entered() || !to.Entered()) return s;
    const auto x1 = Times(from.chainage, profile.chainageFactor);
    const auto x2 = Times(to.chainage, profile.chainageFactor);
    // L is signed: a to point at lower chainage gives a negative length. A zero length is refused
    // because S divides by it. A missing chainage factor also stops here.
    if (!x1 || !x2 || *x2 - *x1 == 0) return s;
    s.measured = true;
    s.length = *x2 - *x1;

    const auto H1 = PointHead(from, profile.levelFactor, pressureFactor);
    const auto H2 = PointHead(to, profile.levelFactor, pressureFactor);
    if (H1 && H2) {
        s.frictionLoss = *H1 - *H2;
        // For example, H1 = 120 m, H2 = 118 m and L = 1000 m give hf = 2 m and S = 0.002.
        const double S = *s.frictionLoss / *s.length;
        if (std::isfinite(S)) s.gradient = S;
    }

    // The typed chainages are matched, not the metres, because the node texts are the chainages as
    // entered. Both values are known here because both points are entered.
    s.startNode = MatchingNode(*from.chainage, nodeTexts);
    s.endNode = MatchingNode(*to.chainage, nodeTexts);
    if (!s.startNode || !s.endNode) return s;
    // profile.chainageFactor is known here because x1 could only be computed with it.
    if (H1 && s.gradient)
        s.gradeline = SectionGradeline(profile, *s.startNode, *s.endNode, *H1,
                                       *profile.chainageFactor, *s.gradient);

    // D comes from the pipes between the matched nodes, not from L.
    s.diameter = MeanDiameter(profile, *s.startNode, *s.endNode);
    // Q is absent when the scenario's flow unit has no factor or the converted flow is not finite.
    if (!s.diameter || !Q) return s;
    const double D = *s.diameter;
    const double L = *s.length;
    s.velocity = SectionVelocity(*Q, D);
    if (!s.velocity) return s;
    const double V = *s.velocity;
    s.reynolds = SectionReynolds(D, V);
    if (!s.frictionLoss) return s;
    const double hf = *s.frictionLoss;
    s.ksKarmanPrandtl = Roughness(KarmanPrandtlRoughness(D, L, V, hf));
    // Barr alone needs the Reynolds number. The other ks and C need only D, L, V and hf.
    if (s.reynolds) s.ksBarr = Roughness(BarrRoughness(D, L, V, hf, *s.reynolds));
    s.ksColebrookWhite = Roughness(ColebrookWhiteRoughness(D, L, V, hf));
    s.hazenWilliamsC = HazenWilliamsCoefficient(D, L, V, hf);
    return s;
}

ScenarioCalibration CalibrateWithNodeTexts(const CalibrationScenario& scenario,
                                           const CalibrationProfile& profile,
                                           const std::vector<std::string>& nodeTexts)
{
    ScenarioCalibration result;
    // The flow is converted once and the same Q and pressure factor serve all four sections.
    result.flow = Times(scenario.flow, CalibrationFlowFactor(scenario.flowUnit));
    const auto pressureFactor = CalibrationPressureFactor(scenario.pressureUnit);
    // Section j takes points j and j + 1. With four sections and five points, j + 1 stays inside
    // the array.
    for (int j = 0; j < CalibrationSectionCount; ++j)
        result.sections[static_cast<std::size_t>(j)] =
            CalibrateSection(scenario.points[static_cast<std::size_t>(j)],
                             scenario.points[static_cast<std::size_t>(j + 1)], result.flow,
                             pressureFactor, profile, nodeTexts);
    return result;
}

// "##0.000"-style text: `decimals` decimals, at least one integer digit.
std::string FixedText(std::optional<double> value, int decimals, double scale = 1.0)
{
    // The scaled value is checked, since scaling can overflow. For example, ks = 0.0015 m at scale
    // 1000 gives "1.500".
    if (!value || !std::isfinite(*value * scale)) return {};
    // The buffer has room for the largest finite double in fixed form, about 309 integer digits,
    // plus a sign, point and decimals.
    char digits[400];
    const auto end = std::to_chars(digits, digits + sizeof digits, *value * scale,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    std::string text(digits, end);
    // For example, -0.0004 at three decimals rounds to "-0.000" and is shown as "0.000".
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1); // no "-0.000"
    return text;
}

} // namespace

PartlyEnteredPoint FindPartlyEnteredPoint(const CalibrationScenario& scenario)
{
    for (int p = 1; p <= CalibrationPointCount; ++p) {
        const MeasuringPoint& point = scenario.points[static_cast<std::size_t>(p - 1)];
        // Whole points and fully empty points are both skipped. Only a point with one or two of
        // its three values is reported.
        if (point.Entered() || (!point.chainage && !point.elevation && !point.pressure)) continue;
        // The first absent value in the order chainage, elevation, pressure. For example, a point
        // with chainage and pressure but no elevation gives {p, 2}. With no such point, {0, 0} is
        // returned below.
        return {p, !point.chainage ? 1 : !point.elevation ? 2 : 3};
    }
    return {};
}

ScenarioCalibration CalibrateScenario(const CalibrationScenario& scenario,
                                      const CalibrationProfile& profile)
{
    return CalibrateWithNodeTexts(scenario, profile, NodeChainageTexts(profile));
}

CalibrationResults CalibrateRoughness(const CalibrationScenarios& scenarios,
                                      const CalibrationProfile& profile)
{
    // The node texts are formatted once and reused by all eight scenarios.
    const auto nodeTexts = NodeChainageTexts(profile);
    CalibrationResults results;
    for (std::size_t i = 0; i < scenarios.size(); ++i)
        results[i] = CalibrateWithNodeTexts(scenarios[i], profile, nodeTexts);
    return results;
}

CalibrationProfile CalibrationProfileOf(const ProjectStore& store, const ResultsStore& results,
                                        int nodeCount)
{
    CalibrationProfile profile;
    // A negative count gives an empty profile, and a count above MaxNodes is cut to MaxNodes.
    const int n = std::clamp(nodeCount, 0, MaxNodes);
    profile.nodes.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        CalibrationNode& node = profile.nodes[static_cast<std::size_t>(k - 1)];
        // The store and results arrays are indexed by node number from 1, while profile.nodes
        // starts at 0.
        node.chainage = store.NodeAccumulatedLength[k];
        node.innerDiameter = results.InnerDiameterSI[k];
        // The last node has no pipe after it, so its length is 0 and MeanDiameter never reaches
        // it.
        node.pipeLength = k < n ? results.SectionLengthSI[k] : 0.0;
    }
    // An unknown unit code leaves its factor absent. With no chainage factor, every section stays
    // unmeasured; with no level factor, no head can be computed.
    if (const auto f = LengthUnits.Factor(store.ChainageUnit)) profile.chainageFactor = *f;
    if (const auto f = LengthUnits.Factor(store.ElevationUnit)) profile.levelFactor = *f;
    return profile;
}

std::array<std::string, 7> CalibrationGridTexts(const CalibrationSection& s)
{
    // ks and D are stored in metres and shown in millimetres, hence the scale of 1000.
    return {FixedText(s.ksColebrookWhite, 3, 1000.0),
            FixedText(s.ksBarr, 3, 1000.0),
            FixedText(s.ksKarmanPrandtl, 3, 1000.0),
            FixedText(s.hazenWilliamsC, 2),
            FixedText(s.diameter, 2, 1000.0),
            FixedText(s.velocity, 3),
            FixedText(s.reynolds, 1)};
}

} // namespace vemora
