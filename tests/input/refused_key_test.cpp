// A key that a number refuses is told on the status line until the user
// leaves the box or cell: the keys taken after it and the hint the mouse
// writes over the bare window meanwhile leave the reason there; leaving
// brings back the last hint.
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "InputWindowUserFixture.h"
#include "platform/FlexGrid.h"
#include "platform/TabControl.h"

namespace vemora::test {
namespace {

enum class Place { DemandCell, CostBox, ElevationCell };

struct Typing
{
    Place place;
    const char* keys;
    // After each key: the refused key the line tells, or '.' for the hint.
    const char* told;
    const char* number; // what the box or cell holds at the end
};

class RefusedKeyTest : public InputWindowUserTest, public ::testing::WithParamInterface<Typing>
{
  protected:
    // Puts the focus where the keys go; returns how to read what it holds
    // and how to leave it.
    std::pair<std::function<QString()>, std::function<void()>> Open(Place place)
    {
        if (place == Place::CostBox) {
            w->sstInput->setTab(3);
            FocusByClick(w->txtMechanical);
            w->txtMechanical->clear();
            return {[this] { return w->txtMechanical->text(); },
                    [this] { ClickOn(w->txtElectrical); }};
        }
        FlexGrid* grid = place == Place::DemandCell ? w->msgDemand : w->msgProfile;
        if (place == Place::DemandCell)
            ClickOn(w->optGCalculatedFlowrate);
        else
            w->sstInput->setTab(1);
        ClickOn(grid->viewport(), Qt::LeftButton,
                grid->viewport()->mapFrom(grid, grid->cellRect(2, 1).center()));
        return {[grid] { return grid->TextMatrix(2, 1); }, [this] { PressKey(w, Qt::Key_Return); }};
    }
};

TEST_P(RefusedKeyTest, TheReasonStaysUntilTheBoxOrCellIsLeft)
{
    const Typing& typing = GetParam();
    const auto [number, leave] = Open(typing.place);
    const QString hint = QStringLiteral("Enter the project General Data");
    const auto status = [this] { return main->panelText(MainWindow::HintPanel); };
    for (int i = 0; typing.keys[i] != 0; ++i) {
        QTest::keyClick(QApplication::focusWidget(), typing.keys[i]);
        MoveMouseTo(w, QPoint(1 + i % 2, 1)); // over the bare window, which writes its hint
        const char told = typing.told[i];
        EXPECT_EQ(
            status(),
            told == '.'
                ? hint
                : QStringLiteral("\"%1\" cannot be typed in a number here.").arg(QLatin1Char(told)))
            << "after key " << i;
    }
    EXPECT_EQ(number(), QString::fromLatin1(typing.number));
    leave();
    EXPECT_EQ(status(), hint);
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedKeyTest,
                         ::testing::Values(Typing{Place::DemandCell, "92,5", "..,,", "925"},
                                           Typing{Place::CostBox, "R3,850,000", "RR,,,,,,,,",
                                                  "3850000"},
                                           Typing{Place::ElevationCell, "-5", "--", "5"}));

} // namespace
} // namespace vemora::test
