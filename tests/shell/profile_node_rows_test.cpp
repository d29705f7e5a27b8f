// The profile's rows as the whole program adds, saves and analyses them.
#include "ResultsFollowInputFixture.h"
#include "engine/AnalysisRun.h"

namespace vemora::test {
namespace {

// Add row (the button, or a row menu item) makes the added row current and
// brings it into view, so that the next keys fill it. The profile's nodes
// are its rows up to the last that holds an elevation or a length: a save
// stops, on its cell, at such a row that lacks either (a lone full stop is
// nothing); the empty rows after them end the profile, saved as the next
// save with no edit saves them.
TEST_F(ResultsFollowInputTest, AddedRowIsCurrentAndEveryNodeRowNeedsBothValues)
{
    const auto typeAtFocus = [](const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    struct Case
    {
        int nodes, row; // the row added (none: no row added)
        QAction* item;  // none: the Add row button
        const char *elevation, *length, *refused;
        int col, saved;
    };
    const Case cases[] = {{30, 20, nullptr, "35", "", "accumulated length of row 20", 2, 0},
                          {30, 1, main_->mnuFGridInsRow, "", "5", "elevation of row 1", 1, 0},
                          {30, 30, nullptr, ".", "2950", "elevation of row 30", 1, 0},
                          {30, 31, main_->mnuFGridAddRow, ".", "", nullptr, 0, 30},
                          {1, 0, nullptr, "", "", nullptr, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<Node> nodes;
        for (int i = 0; i < c.nodes; ++i)
            nodes.push_back({100.0f - static_cast<float>(i), 100.0f * static_cast<float>(i)});
        const QString file = Write(*GravityProject(120, 50, nodes), "rows.kpj");
        Open(file);
        const QByteArray before = Bytes(file);
        FlexGrid* g = input()->msgProfile;
        input()->sstInput->setTab(1);
        if (c.row) {
            g->setRow(std::min(c.row, 30));
            g->setTopRow(1);
            c.item ? c.item->trigger() : input()->sscAdd->click();
            ASSERT_EQ(QPoint(g->Col(), g->Row()), QPoint(1, c.row));
            EXPECT_TRUE(g->viewport()->geometry().contains(g->cellRect(c.row, 1)));
            typeAtFocus(c.elevation);
            typeAtFocus(c.length);
        }
        const size_t said = ui.messages.size();
        main_->mnuSave->trigger();
        if (!c.refused) {
            EXPECT_EQ(ui.messages.size(), said);
            EXPECT_EQ(NodesBeforeEndMark(ctx.store), c.saved);
            const QByteArray saved = Bytes(file);
            main_->mnuSave->trigger(); // no edit since: no byte changes
            EXPECT_EQ(Bytes(file), saved);
            continue;
        }
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("Enter the %1 of the profile !").arg(c.refused));
        EXPECT_EQ(Bytes(file), before);
        EXPECT_EQ(QApplication::focusWidget(), g);
        EXPECT_EQ(QPoint(g->Col(), g->Row()), QPoint(c.col, c.row));
    }

    // A file whose profile starts with the end mark loads as before. An edit
    // elsewhere in the profile is pending; No at Analyse meets the save's
    // refusal, the input taken from the screen keeps the file's node 1 (no
    // node at 0), and once the row is typed it saves.
    Open(Write(*GravityProject(100, 50, {{UnusedNode, UnusedNode}, {55, 500}}), "ended.kpj"));
    FlexGrid* g = input()->msgProfile;
    EXPECT_FALSE(EditsPending(ctx));
    g->setTextMatrix(2, 3, QStringLiteral("400"));
    EXPECT_TRUE(EditsPending(ctx));
    ui.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(AnalyseAndContinue());
    EXPECT_EQ(ui.lastMessage(), "Enter the elevation of row 1 of the profile !");
    TakeInputOnScreen(ctx);
    EXPECT_EQ(ctx.store.NodeElevation[1], UnusedNode);
    g->setTextMatrix(1, 1, QStringLiteral("60"));
    g->setTextMatrix(1, 2, QStringLiteral("0"));
    main_->mnuSave->trigger();
    EXPECT_EQ(NodesBeforeEndMark(ctx.store), 2);
    EXPECT_EQ(ctx.store.PipeDiameter[2], 400.0f);
}

} // namespace
} // namespace vemora::test
