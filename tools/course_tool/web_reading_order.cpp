#include "tools/course_tool/web_reading_order.h"

#include <QSet>

#include <string_view>
#include <vector>

namespace sc {

namespace {

struct ReadingOrder {
    std::string_view page;
    std::vector<std::string_view> controls; // first to last; the rest follow by their geometry
};

// The block diagram: its labels stand where the blocks are drawn, so rows across the picture mix
// the three signal paths. They are read after the picture in their own index order, which
// follows the paths from the three commands through the loops to the encoder's feedback.
const std::vector<ReadingOrder>& readingOrders()
{
    static const std::vector<ReadingOrder> orders{
        {"Frm原理框图",
         {"Command1",   "Image1",     "Label1(0)",  "Label1(1)",  "Label1(2)",  "Label1(3)",  "Label1(4)",
          "Label1(5)",  "Label1(6)",  "Label1(7)",  "Label1(8)",  "Label1(9)",  "Label1(10)", "Label1(11)",
          "Label1(12)", "Label1(13)", "Label1(14)", "Label1(15)", "Label1(16)", "Label1(17)", "Label1(18)",
          "Label1(19)", "Label1(20)", "Label1(21)", "Label1(22)", "Label1(23)"}},
    };
    return orders;
}

} // namespace

bool webReadingOrder(const WindowDescription& window, QJsonArray* order, QString* error)
{
    *order = QJsonArray();
    for (const auto& entry : readingOrders()) {
        if (entry.page != window.name)
            continue;
        // Only the page's own top-level controls: a frame is read with its contents.
        QSet<QString> names;
        for (const auto& c : window.controls)
            names.insert(QString::fromStdString(c.fullName().text()));
        QSet<QString> seen;
        for (std::string_view control : entry.controls) {
            const QString name = QString::fromUtf8(control.data(), qsizetype(control.size()));
            if (!names.contains(name) || seen.contains(name)) {
                *error = QStringLiteral("the reading order of %1 names %2 %3")
                             .arg(QString::fromStdString(window.name), name,
                                  seen.contains(name) ? QStringLiteral("twice") : QStringLiteral("which it lacks"));
                return false;
            }
            seen.insert(name);
            order->append(name);
        }
    }
    return true;
}

} // namespace sc
