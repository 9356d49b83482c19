/*
 * Shows the system print dialog without blocking and paints a PrintDocument line by line on a
 * paged device, starting a new page whenever the next line would cross the bottom.
 */
#include "QtPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>

namespace wortblick {

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution) {}

void QtPrinter::showPrintDialog(QWidget* owner, std::function<void(bool accepted)> done) {
    // open() rather than exec(): the dialog is modal to its owner, and the event loop (and
    // every timer of the program) goes on while it waits.
    auto* dialog = new QPrintDialog(&printer_, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [done = std::move(done)](int result) { done(result == QDialog::Accepted); });
    dialog->open();
}

bool QtPrinter::print(const PrintDocument& document) {
    return paintDocument(printer_, document);
}

bool paintDocument(QPagedPaintDevice& device, const PrintDocument& document) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dotsPerTwip = device.logicalDpiY() / 1440.0;
    const qreal top = document.topTwips * dotsPerTwip;
    const qreal pageHeight = device.height();
    qreal y = top;
    for (const PrintLine& line : document.lines) {
        QFont font(line.family);
        font.setPointSize(line.pointSize);
        font.setBold(line.bold);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        // A page breaks only when it already holds a line, so a line taller than the page is drawn
        // on a fresh page instead of forcing another break.
        if (y + metrics.height() > pageHeight && y > top) {
            if (!device.newPage()) {
                painter.end();
                return false;
            }
            y = top;
        }
        // Column 3 in a font averaging 50 dots per character starts 100 dots from the left edge.
        const qreal x = (line.column - 1) * metrics.averageCharWidth();
        if (!line.text.isEmpty())
            painter.drawText(QPointF(x, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

} // namespace wortblick
