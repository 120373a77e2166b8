// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmtramela.h"

#include "exercises/operazioni.h"
#include "window/announcement.h"
#include "window/description.h"
#include "window/faces.h"
#include "window/push_button.h"
#include "window/text_area.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "window/icon.xpm"
#include "window/picture.xpm"

namespace tramela::window {

namespace {

QColor colour(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

// The design's row of a control; a name that is not in the design fails
// the build.
consteval std::size_t row(std::string_view name)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name)
            return i;
    }
    throw "no control of that name in the design";
}

QWidget *made(QWidget *parent, Kind kind)
{
    switch (kind) {
    case Kind::TextArea:
        return new TextArea(parent);
    case Kind::Button:
        return new PushButton(parent);
    case Kind::Label:
    case Kind::Picture:
        break;
    }
    return new QLabel(parent);
}

// Every control of the design, of its kind, named and placed as it says.
std::array<QWidget *, controls.size()> build(QWidget *parent)
{
    std::array<QWidget *, controls.size()> built{};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        QWidget *const widget = made(parent, c.kind);
        widget->setObjectName(QString::fromUtf8(c.name));
        widget->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
        built[i] = widget;
    }
    return built;
}

// An exercise as words: "7 + 14=" is "7 più 14".
QString spoken(QString exercise)
{
    exercise.remove(QLatin1Char('='));
    for (const auto &[sign, word] : signWords)
        exercise.replace(QString::fromUtf8(sign), QString::fromUtf8(word));
    return exercise;
}

void setColour(QWidget *widget, QPalette::ColorRole role, Rgb c)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour(c));
    widget->setPalette(palette);
}

} // namespace

frmtramela::frmtramela(RandomSource &random, QWidget *parent)
    : QWidget(parent)
    , m_random(random)
    , m_controls(build(this))
    , txt(part<TextArea>(row("txt")))
    , m_news(new Announcement(this))
    , m_txt(txt)
    , m_placement(this)
{
    setObjectName(QString::fromUtf8(formName));
    setWindowTitle(QString::fromUtf8(formCaption));
    setAccessibleName(QString::fromUtf8(formCaption));
    // The designed 32 x 32 drawing, and the same at 64 and 128, square for
    // square, as the package installs them: a title bar or a task switcher
    // on a dense screen takes a sharp one.
    const QPixmap drawing(tramela_icon_xpm);
    QIcon icon(drawing);
    for (const int size : {64, 128})
        icon.addPixmap(drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setWindowIcon(icon);
    setFixedSize(pixels(formWidth), pixels(formHeight));
    // A window of one size offers no maximise button, in the toolkit's own
    // title bar (Wayland) or the window manager's.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setColour(this, QPalette::Window, formBackground);
    setAutoFillBackground(true);

    // The text area and the buttons take the body face from the form.
    const Faces faces = installedFaces();
    setFont(faces.body);

    auto *const Label1 = part<QLabel>(row("Label1"));
    Label1->setText(QString::fromUtf8(controls[row("Label1")].caption));
    Label1->setAccessibleName(Label1->text());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(faces.title);
    setColour(Label1, QPalette::WindowText, labelText);

    txt->setAccessibleName(QString::fromUtf8(textAreaAccessibleName));
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the area instead of typing a tab: no keyboard trap.
    txt->setTabChangesFocus(true);
    {
        QPalette palette = txt->palette();
        palette.setColor(QPalette::Base, colour(textAreaBackground));
        palette.setColor(QPalette::Text, colour(textAreaText));
        txt->setPalette(palette);
        // The scroll bar keeps the usual grey, not a dither of the window's
        // pink: every role set, so none is inherited.
        QScrollBar *const bar = txt->verticalScrollBar();
        const QPalette usual = QApplication::palette(bar);
        QPalette own;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            own.setBrush(r, usual.brush(r));
        }
        bar->setPalette(own);
    }

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        if (c.kind != Kind::Button)
            continue;
        auto *const button = part<QPushButton>(i);
        button->setText(QString::fromUtf8(c.caption));
        button->setAccessibleName(QString::fromUtf8(c.caption).remove(QLatin1Char('&')));
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, colour(buttonFace));
        palette.setColor(QPalette::ButtonText, Qt::black);
        button->setPalette(palette);
        if (c.limit != 0) {
            const qint16 limit = c.limit;
            connect(button, &QPushButton::clicked, this, [this, limit] { operazioni(limit); });
        }
    }
    auto *const cmdesci = part<QPushButton>(row("cmdesci"));
    connect(cmdesci, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });

    // Escape anywhere in the window is a click on the exit button.
    auto *const cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, cmdesci, &QPushButton::click);

    auto *const Image1 = part<QLabel>(row("Image1"));
    Image1->setPixmap(QPixmap(tramela_picture_xpm));
    Image1->setAccessibleName(QString::fromUtf8(pictureAccessibleName));

    std::vector<std::size_t> tabStops;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == Kind::Button || controls[i].kind == Kind::TextArea)
            tabStops.push_back(i);
    }
    std::sort(tabStops.begin(), tabStops.end(),
              [](std::size_t a, std::size_t b) { return controls[a].tabIndex < controls[b].tabIndex; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(m_controls[tabStops[i - 1]], m_controls[tabStops[i]]);
    part<QWidget>(row("cmd30"))->setFocus();

    // The classic style paints a button's face in exactly its palette
    // colour; other styles shade or ignore it.
    if (QStyle *const style = QStyleFactory::create(QStringLiteral("Windows"))) {
        style->setParent(this);
        setStyle(style);
        for (QWidget *child : findChildren<QWidget *>())
            child->setStyle(style);
    }
}

void frmtramela::operazioni(const qint16 &lim)
{
    {
        const TextAreaTarget::Batch batch(m_txt);
        tramela::operazioni(m_txt, lim, m_random);
    }
    // Where a child who tabs in types the first result, and where a screen
    // reader starts reading.
    QTextCursor caret(txt->document()->firstBlock());
    caret.movePosition(QTextCursor::EndOfBlock);
    txt->setTextCursor(caret);
    txt->verticalScrollBar()->setValue(0);

    m_news->tell(QString::fromUtf8(newSheetNews) + spoken(caret.block().text()));
}

void frmtramela::showEvent(QShowEvent *event)
{
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
    QWidget::showEvent(event);
}

void frmtramela::changeEvent(QEvent *event)
{
    // The toolkit's own title bar on Wayland (seen with Qt 6.4.2 on weston)
    // offers a maximise button whatever the window asks for; a window of
    // one size stays as it is. Can go when that title bar keeps to the
    // window's flags.
    if (event->type() == QEvent::WindowStateChange && windowState().testFlag(Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

void frmtramela::load()
{
    m_placement.start();
    m_random.seedFromClock();
}

} // namespace tramela::window
