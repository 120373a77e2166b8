// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmtramela.h"

#include "exercises/operazioni.h"
#include "window/announcement.h"
#include "window/description.h"
#include "window/faces.h"
#include "window/push_button.h"
#include "window/text_area.h"

#include <QAccessibleWidget>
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

namespace {

using namespace tramela::window;

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QColor colour(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

const Control &control(std::string_view name)
{
    return *std::find_if(controls.begin(), controls.end(), [name](const Control &c) { return c.name == name; });
}

template<class T>
T *build(QWidget *parent, std::string_view name)
{
    const Control &c = control(name);
    auto *widget = new T(parent);
    widget->setObjectName(text(c.name));
    widget->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
    return widget;
}

void setColour(QWidget *widget, QPalette::ColorRole role, Rgb c)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour(c));
    widget->setPalette(palette);
}

// A screen reader meets the form as an application's main window, a frame
// named by its title; a plain top-level widget would be a mere client area.
QAccessibleInterface *formAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("frmtramela") && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

frmtramela::frmtramela(tramela::RandomSource &random, QWidget *parent)
    : QWidget(parent)
    , m_random(random)
    // The classic style paints a button's face in exactly its palette
    // colour; other styles shade or ignore it.
    , m_style(QStyleFactory::create(QStringLiteral("Windows")))
    , Label1(build<QLabel>(this, "Label1"))
    , txt(build<TextArea>(this, "txt"))
    , cmd30(build<PushButton>(this, "cmd30"))
    , cmd40(build<PushButton>(this, "cmd40"))
    , cmd50(build<PushButton>(this, "cmd50"))
    , cmd60(build<PushButton>(this, "cmd60"))
    , cmd70(build<PushButton>(this, "cmd70"))
    , cmd80(build<PushButton>(this, "cmd80"))
    , cmd90(build<PushButton>(this, "cmd90"))
    , cmd100(build<PushButton>(this, "cmd100"))
    , cmdesci(build<PushButton>(this, "cmdesci"))
    , Image1(build<QLabel>(this, "Image1"))
    , m_news(new tramela::window::Announcement(this))
    , m_txt(txt)
    , m_frame(this, [this](QMargins margins) { frameKnown(margins); })
{
    static const bool accessibleAsWindow = (QAccessible::installFactory(formAccessible), true);
    Q_UNUSED(accessibleAsWindow)
    setObjectName(text(formName));
    setWindowTitle(text(formCaption));
    setAccessibleName(text(formCaption));
    setWindowIcon(QIcon(QPixmap(tramela_icon_xpm)));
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

    Label1->setText(text(control("Label1").caption));
    Label1->setAccessibleName(Label1->text());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(faces.title);
    setColour(Label1, QPalette::WindowText, labelText);

    txt->setAccessibleName(text(textAreaAccessibleName));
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

    for (const Control &c : controls) {
        if (c.kind != Kind::Button)
            continue;
        auto *const button = findChild<QPushButton *>(text(c.name));
        button->setText(text(c.caption));
        button->setAccessibleName(text(c.caption).remove(QLatin1Char('&')));
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, colour(buttonFace));
        palette.setColor(QPalette::ButtonText, Qt::black);
        button->setPalette(palette);
        if (c.limit != 0) {
            const qint16 limit = c.limit;
            connect(button, &QPushButton::clicked, this, [this, limit] { operazioni(limit); });
        }
    }
    connect(cmdesci, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });

    // Escape anywhere in the window is a click on the exit button.
    auto *const cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, cmdesci, &QPushButton::click);

    Image1->setPixmap(QPixmap(tramela_picture_xpm));
    Image1->setAccessibleName(text(pictureAccessibleName));

    std::vector<const Control *> tabStops;
    for (const Control &c : controls) {
        if (c.kind == Kind::Button || c.kind == Kind::TextArea)
            tabStops.push_back(&c);
    }
    std::sort(tabStops.begin(), tabStops.end(),
              [](const Control *a, const Control *b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        setTabOrder(findChild<QWidget *>(text(tabStops[i - 1]->name)), findChild<QWidget *>(text(tabStops[i]->name)));
    }
    cmd30->setFocus();

    if (m_style) {
        m_style->setParent(this);
        setStyle(m_style);
        for (QWidget *child : findChildren<QWidget *>())
            child->setStyle(m_style);
    }
}

void frmtramela::operazioni(const qint16 &lim)
{
    {
        const tramela::window::TextAreaTarget::Batch batch(m_txt);
        tramela::operazioni(m_txt, lim, m_random);
    }
    // Where a child who tabs in types the first result, and where a screen
    // reader starts reading.
    QTextCursor caret(txt->document()->firstBlock());
    caret.movePosition(QTextCursor::EndOfBlock);
    txt->setTextCursor(caret);
    txt->verticalScrollBar()->setValue(0);

    m_news->tell(text(newSheetNews) + caret.block().text());
}

void frmtramela::showEvent(QShowEvent *event)
{
    if (!m_loaded) {
        m_loaded = true;
        windowHandle()->installEventFilter(this);
        load();
        // Before the window is mapped: the frame it will have.
        m_frame.request();
    }
    QWidget::showEvent(event);
}

bool frmtramela::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_exposed = true;
        if (m_frameKnown)
            placed();
    }
    return QWidget::eventFilter(watched, event);
}

void frmtramela::load()
{
    centre({});
    m_random.seedFromClock();
}

void frmtramela::frameKnown(QMargins margins)
{
    m_frameKnown = true;
    centre(margins);
    if (m_exposed)
        placed();
}

void frmtramela::placed()
{
    // From now on the window stays where it is, or where the user puts it.
    windowHandle()->removeEventFilter(this);
    m_frame.stop();
}

void frmtramela::centre(QMargins frame)
{
    // The outer frame in the middle of the whole screen, task bars
    // included. The window itself is placed, inside the frame: where the
    // frame goes for a given position is each window manager's own reading.
    const QRect screenArea = screen()->geometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameAt(screenArea.x() + (screenArea.width() - outer.width()) / 2,
                         screenArea.y() + (screenArea.height() - outer.height()) / 2);
    setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), size()));
}
