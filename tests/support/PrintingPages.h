// One printing onto a recording printer, as a page or a report prints in a
// run of the store's page header: the pages it leaves.
#pragma once

#include <type_traits>
#include <vector>

#include "app/AppContext.h"
#include "app/PageRun.h"
#include "platform/RecordingPageDevice.h"
#include "platform/ReportPrinter.h"

namespace vemora::test {

// The pages that `print` (a report, or a call of a page given the run and
// the printer) leaves on `device`, numbered from page 1, `year` the
// hydraulic table's; the document ends when `print` throws too.
template <typename Print>
const std::vector<RecordedPage>& PrintOnto(RecordingPageDevice& device, AppContext& ctx,
                                           Print print, int year = 0)
{
    ReportPrinter printer(device);
    PageRun run{HeaderTextsOf(ctx.store), 0, year};
    if constexpr (std::is_invocable_v<Print, AppContext&, PageRun&, ReportPrinter&>)
        print(ctx, run, printer);
    else
        print(run, printer);
    printer.EndDoc();
    return device.pages();
}

// The same on a recording printer of its own.
template <typename Print>
std::vector<RecordedPage> PrintedPages(AppContext& ctx, Print print, int year = 0)
{
    RecordingPageDevice device;
    return PrintOnto(device, ctx, print, year);
}

} // namespace vemora::test
