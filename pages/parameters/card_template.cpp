/*
 * Builds the three label styles the cards use, each passing every argument to Label unchanged:
 * titleLabel sets red text on yellow, bodyLabel black text on cardGrey, and noteLabel sets no
 * colours at all.
 */
#include "pages/parameters/card_template.h"

#include <utility>

namespace sc {

Control titleLabel(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    return Label(std::move(n), left, top, width, height, std::move(caption), font, tabIndex)
        .back(rgb(255, 255, 0))
        .fore(rgb(255, 0, 0));
}

Control bodyLabel(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    return Label(std::move(n), left, top, width, height, std::move(caption), font, tabIndex)
        .back(cardGrey)
        .fore(rgb(0, 0, 0));
}

Control noteLabel(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    return Label(std::move(n), left, top, width, height, std::move(caption), font, tabIndex);
}

} // namespace sc
