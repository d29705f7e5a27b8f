/*
 * Decides whether the input window holds unsaved edits. It builds a SaveImage, the record bytes
 * and refusals a save would produce now, and compares it with ctx.savedInput, the image noted
 * after the last load or save. Every image is built from a scratch copy of the store, so checking
 * changes nothing. Only TakeInputOnScreen commits the window's values to ctx.store, and only when
 * they differ from the noted image.
 */
#include "app/PendingEdits.h"

#include <algorithm>
#include <iterator>

#include "app/AppContext.h"
#include "app/SaveChecks.h"
#include "project/ProfileNodes.h"
#include "project/RecordCodec.h"
#include "project/RecordStore.h"

namespace vemora {

namespace {

// A copy of the store filled from the window as a save fills it, quietly,
// with its record; `image` takes the record's bytes and the refusals.
ProjectStore FillFromWindow(AppContext& ctx, InputWindow& w, SaveImage& image)
{
    ProjectStore scratch = ctx.store;
    StoreOptionCodes(scratch, w.Options());
    image.refusals = ListSaveRefusals(w, scratch);
    w.CopyFieldsToStore(scratch);
    CopyStoreToRecord(scratch, scratch.ProjectRec);
    image.record = EncodeRecord(scratch.ProjectRec);
    return scratch;
}

// The refusals of the profile grid.
std::vector<SaveRefusal> ProfileRefusals(const SaveImage& image)
{
    std::vector<SaveRefusal> profile;
    std::copy_if(image.refusals.begin(), image.refusals.end(), std::back_inserter(profile),
                 [](const SaveRefusal& r) { return r.grid == InputGrid::Profile; });
    return profile;
}

bool SameSavedProfile(const SaveImage& a, const SaveImage& b)
{
    if (ProfileRefusals(a) != ProfileRefusals(b)) return false;
    // Only full-size records are decoded; otherwise the bytes themselves must match.
    if (a.record.size() != ProjectRecord::Size || b.record.size() != ProjectRecord::Size)
        return a.record == b.record;
    // Compares only the profile nodes, so an edit elsewhere in the record leaves the profile the
    // same.
    return SameProfileNodes(DecodeRecord(a.record.data()), DecodeRecord(b.record.data()));
}

} // namespace

SaveImage BuildSaveImage(AppContext& ctx)
{
    SaveImage image;
    if (InputWindow* w = ctx.windows.input.Get()) FillFromWindow(ctx, *w, image);
    return image;
}

SaveImage TakeInputOnScreen(AppContext& ctx)
{
    SaveImage image;
    InputWindow* w = ctx.windows.input.Get();
    if (!w) return image;
    ProjectStore filled = FillFromWindow(ctx, *w, image);
    if (image != ctx.savedInput) {
        filled.ProjectRec = ctx.store.ProjectRec; // the record stays the file's
        ctx.store = std::move(filled);
    } else {
        // When nothing changed, the store is refreshed from the file's record instead of from the
        // window.
        StoreFromRecord(ctx.store.ProjectRec, ctx.store);
    }
    return image;
}

void NoteSavedInput(AppContext& ctx)
{
    ctx.savedInput = BuildSaveImage(ctx);
}

bool EditsPending(AppContext& ctx)
{
    // No open project, or no input window, means no pending edits.
    if (!ctx.store.ProjectOpen || !ctx.windows.input.Get()) return false;
    return BuildSaveImage(ctx) != ctx.savedInput;
}

bool ProfileEditsPending(AppContext& ctx)
{
    if (!ctx.store.ProjectOpen || !ctx.windows.input.Get()) return false;
    return !SameSavedProfile(BuildSaveImage(ctx), ctx.savedInput);
}

} // namespace vemora
