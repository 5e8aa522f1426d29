#include "layouts/PrintOptions.h"

using namespace Qt::StringLiterals;

QString postcardOptionName(PostcardOption option)
{
    switch (option) {
    case PostcardOption::LabelWithMark: return postalMarkName(PostalMark::With);
    case PostcardOption::LabelWithoutMark: return postalMarkName(PostalMark::Without);
    case PostcardOption::Vertical: break;
    }
    return u"一般"_s;
}

QString postalMarkName(PostalMark mark)
{
    return mark == PostalMark::With ? u"ラベル（〒あり）"_s : u"ラベル（〒なし）"_s;
}
