#include "ui/haupt/Pixelzelle.hpp"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Pixelzelle::Pixelzelle(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setObjectName(QStringLiteral("PIX2"));
    setCursor(Qt::ArrowCursor);
    // Until the first layout the cells lie on top of each other; as opaque widgets the
    // ones beneath are not painted at all.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // In the tab chain like the other controls, but a mouse click does not take the focus;
    // the grid (Rasteransicht) keeps one cell of it a tab stop.
    setFocusPolicy(Qt::TabFocus);
}

bool Pixelzelle::farbeZeigen(const QColor& farbe)
{
    if (farbe_ == farbe) {
        return false;
    }
    farbe_ = farbe;
    return true;
}

bool Pixelzelle::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        emit tooltipGefragt(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void Pixelzelle::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), farbe_);
    if (hasFocus()) {
        maler.setPen(QPen(farbe_ == Qt::black ? Qt::white : Qt::black, 1, Qt::DotLine));
        // drawRect with a one pixel pen reaches one pixel past the given size. In a cell 20 pixels
        // wide the reduced width of 19 covers columns 0 to 19; the full width would lose the right
        // edge.
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Pixelzelle::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // While one button is held a second one is ignored, so each gedrueckt is followed by the
    // losgelassen of the same button.
    if (knopf_ != Qt::NoButton || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        return;
    }
    knopf_ = event->button();
    emit gedrueckt(index_, knopf_);
}

void Pixelzelle::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
        // Some platforms mark the arrow keys as keypad keys, so that modifier is let through. Ctrl
        // with an arrow is not taken, as the edit menu uses it for shifting.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            emit taste(index_, event->key());
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Pixelzelle::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (knopf_ != Qt::NoButton) {
        // During a drag the pointer may be far outside this cell, so the position goes out in the
        // parent's coordinates, where the neighbours can be found.
        emit gezogen(mapToParent(event->position().toPoint()));
    }
}

void Pixelzelle::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == knopf_) {
        knopf_ = Qt::NoButton;
        emit losgelassen();
    }
}
