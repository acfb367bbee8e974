// Prints, as bash assignments, where the scripts find what they click on the
// board's window (in window coordinates): the lists and the start button as
// the window description places them, the rows of an open list, and the
// corner the frame's control buttons take. scripts/xvfb_session.sh reads it,
// so no script types a place of its own.
//   window_places   ->   month_list=(x y width height) ... list_row_height=22
#include <QMap>
#include <QRect>
#include <QString>

#include <cstdio>

#include "board_layout.h"
#include "drop_list.h"
#include "frame_button.h"
#include "names.h"
#include "skin_frame.h"

int main()
{
    const QMap<QString, QRect> places = controlPlaces();
    const struct {
        const char *variable;
        const char *control;
    } wanted[] = {
        {"month_list", names::kMonthList},     {"day_list", names::kDayList},
        {"hour_list", names::kHourList},       {"question_list", names::kQuestionList},
        {"start_button", names::kStartButton},
    };
    for (const auto &w : wanted) {
        const QRect place = places.value(QString::fromUtf8(w.control));
        if (place.isEmpty()) {
            std::fprintf(stderr, "window_places: no place for %s in the window description\n", w.control);
            return 1;
        }
        std::printf("%s=(%d %d %d %d)\n", w.variable, place.x(), place.y(), place.width(), place.height());
    }
    std::printf("list_row_height=%d\n", DropList::kRowHeight);
    // The control buttons keep to the top right corner whatever the window's size.
    std::printf("frame_buttons_corner=(%d %d)\n", SkinFrame::kButtonsRight + 3 * FrameButton::kSide,
                SkinFrame::kButtonsTop + FrameButton::kSide);
    return 0;
}
