// The course as the web edition's runtime reads it: every window built as the desktop builds it
// at the stored size, then written down in CSS pixels (15 twips to the pixel): each control's
// box, colours and font, each caption's lines exactly as the desktop lays them out, the menu, the
// page table and the behaviour of every handler.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>

#include <map>
#include <string>

namespace sc {

// A picture the site ships: its file name below pictures/ (without ".png" / "@2x.png") and the
// largest box it is shown in, in CSS pixels.
struct WebPicture {
    QString name;
    QSize largestBox;
};

struct WebCourse {
    QJsonObject data;                          // window.SERVO_COURSE_DATA
    std::map<std::string, WebPicture> pictures; // by resource path
    QString text;                               // every character the course shows
    QJsonArray fonts;                           // each font once; controls name theirs by index
};

// False (and why in *error) when a window cannot be shown by the web runtime.
bool buildWebCourse(WebCourse* course, QString* error);

} // namespace sc
