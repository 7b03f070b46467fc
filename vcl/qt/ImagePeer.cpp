/*
 * Shows a TImage through a plain widget. The peer creates the widget and gives it a guarded
 * pointer back to itself. The widget reads the image through that pointer on every paint and mouse
 * move, so it draws and reports nothing once the peer or its control is gone. Sync and Invalidate
 * only schedule a repaint.
 */
#include "vcl/qt/ImagePeer.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Paints the control's picture: unscaled from the top left, or stretched over the area.
// Without a picture the parent shows through.
class ImageWidget : public QWidget {
public:
    // Tracking makes moves arrive with no button held, so the image gets hover moves as well as
    // drags.
    explicit ImageWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    // The pointer turns null when the peer object is deleted.
    QPointer<QtControlPeer> Peer;
    TImage* Image() const { return Peer && Peer->Control() ? static_cast<TImage*>(Peer->Control()) : nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        TImage* image = Image();
        if (!image || image->Picture().Empty()) return;
        const QImage& picture = image->Picture().Bitmap()->Image;
        QPainter painter(this);
        // Stretching fills the whole widget and does not keep the picture's proportions.
        if (image->Stretch)
            painter.drawImage(rect(), picture);
        else
            painter.drawImage(QPoint(0, 0), picture);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        TImage* image = Image();
        if (!image) return;
        QPoint p = event->position().toPoint();
        unsigned shift = 0;
        if (event->modifiers() & Qt::ShiftModifier) shift |= ssShift;
        if (event->modifiers() & Qt::AltModifier) shift |= ssAlt;
        if (event->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
        // The left button is the only button passed on.
        if (event->buttons() & Qt::LeftButton) shift |= ssLeft;
        // The point is in the widget's own coordinates, with no scaling even when the picture is
        // stretched.
        image->UserMouseMove(p.x(), p.y(), shift);
    }
};

class ImagePeer : public QtControlPeer {
public:
    ImagePeer(TImage* image, QWidget* parent) : QtControlPeer(image, new ImageWidget(parent)) {
        static_cast<ImageWidget*>(Widget())->Peer = this;
    }

protected:
    void Sync() override { Widget()->update(); }

public:
    // Every drawing on the canvas lands here; the repaints are gathered by Qt.
    void Invalidate() override {
        if (Control()) Widget()->update();
    }
};

}  // namespace

QtControlPeer* MakeImagePeer(TImage* image, QWidget* parent) { return new ImagePeer(image, parent); }
