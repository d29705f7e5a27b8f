/*
 * Creates the window's controls, each as a child of the given parent, named from a Latin-1 name
 * and placed in twips, which setTwipsGeometry turns into pixels. Each factory only sets up a
 * control and returns it; connecting signals and filling in contents is left to the caller. Unit
 * lists and scroll bars have a fixed height, images take their picture's size, and cell editors
 * get no place at all. WindowFont builds the fonts the windows use.
 */
#include "platform/ControlBuilders.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "platform/TextArea.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

namespace vemora {

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    setTwipsGeometry(label, left, top, width, height);
    return label;
}

QLineEdit* MakeText(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    // The box is made as a TextBox but handed back as its QLineEdit base, so callers see only the
    // line-edit interface.
    auto* text = new TextBox(parent);
    text->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(text, left, top, width, height);
    return text;
}

TextArea* MakeTextArea(QWidget* parent, const char* name, int left, int top, int width, int height,
                       int maxLength)
{
    auto* text = new TextArea(parent);
    text->setMaxLength(maxLength);
    text->setObjectName(QString::fromLatin1(name));
    // Tab is made to move the focus to the next control rather than go into the text.
    text->setTabChangesFocus(true);
    setTwipsGeometry(text, left, top, width, height);
    return text;
}

QComboBox* MakeUnitList(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // The list is a fixed choice with no typed text; its size comes from the twips geometry below,
    // and only its width is the caller's, since every unit list is 315 twips high.
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setTwipsGeometry(list, left, top, width, 315);
    return list;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& title, int left, int top,
                     int width, int height)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(frame, left, top, width, height);
    return frame;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption, int left,
                         int top, int width, int height)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(option, left, top, width, height);
    return option;
}

PictureButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left,
                          int top, int width, int height)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    setTwipsGeometry(button, left, top, width, height);
    return button;
}

PictureButton* MakeTipButton(QWidget* parent, const char* name, const QString& caption,
                             const QString& tip, int left, int top, int width)
{
    // No height is passed, so the button gets MakeButton's default height.
    PictureButton* button = MakeButton(parent, name, caption, left, top, width);
    button->setToolTip(tip);
    return button;
}

QLabel* MakeImage(QWidget* parent, const char* name, const QPixmap& picture, int left, int top)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setPixmap(picture);
    // Only the position is converted from twips: the label takes the picture's own pixel size, so
    // the image is shown unscaled.
    image->move(twipsToPixels(left), twipsToPixels(top));
    image->resize(picture.size());
    return image;
}

ScrollBar* MakeScrollBar(QWidget* parent, const char* name, int min, int max, int largeChange,
                         int left, int top, int width, bool flat)
{
    auto* bar = new ScrollBar(Qt::Horizontal, parent, flat);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMin(min);
    bar->setMax(max);
    bar->setSmallChange(1);
    // A largeChange of 0 or less leaves the bar's own large step as it is, while the small step is
    // always one unit; every bar here is horizontal and 255 twips high.
    if (largeChange > 0) bar->setLargeChange(largeChange);
    setTwipsGeometry(bar, left, top, width, 255);
    return bar;
}

FlexGrid* MakeGrid(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(grid, left, top, width, height);
    return grid;
}

TextBox* MakeCellEditor(QWidget* parent, const char* name)
{
    auto* editor = new TextBox(parent);
    editor->setObjectName(QString::fromLatin1(name));
    // The editor gets no place or size here, so it must be moved and shown before it can be seen.
    editor->hide();
    return editor;
}

QFont WindowFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    // The serif hint lets font matching fall back to a serif face when the named family is not
    // installed.
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace vemora
