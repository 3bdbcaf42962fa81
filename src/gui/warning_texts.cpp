#include "warning_texts.hpp"

#include <algorithm>
#include <string>

#include "exhibit/exhibit.hpp"
#include "exhibit/sensitive_groups.hpp"
#include "layout/pdf_writer.hpp"

namespace velloran::gui {
namespace {

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString relative_name(const exhibit::Exhibit& exhibit, std::uint32_t file) {
    return from_utf8(exhibit.project_relative(exhibit.files()[file].file_path()));
}

QString range_text(const text::NumberRange& range) {
    return range.first == range.last ? QString::number(range.first)
                                     : QStringLiteral("%1–%2").arg(range.first).arg(range.last);
}

// The fault is the core's own account of the bytes, as the command line gives it.
QString not_text_text(const exhibit::Exhibit& exhibit, const exhibit::Exhibit::NotText& file) {
    return QStringLiteral("%1：没有一种编码适合其内容，作为非文本文件未收入（%2）")
        .arg(relative_name(exhibit, file.file), from_utf8(file.fault));
}

QString notice_text(const exhibit::Exhibit& exhibit, const exhibit::Exhibit::Notice& notice) {
    return QStringLiteral("%1：有许可或版权声明“%2”，可能是他人的代码，已收入")
        .arg(relative_name(exhibit, notice.file), from_utf8(notice.first_line));
}

// "sql/data.sql：电话号码 200 处，第 3–12 页，第 5–400 行". Every part in one arg(), so that a
// "%1" in a path stays as it is.
QString sensitive_text(const exhibit::Exhibit& exhibit, const exhibit::SensitiveGroup& group) {
    return QStringLiteral("%1：%2 %3 处，第 %4 页，第 %5 行")
        .arg(relative_name(exhibit, group.file), sensitive_kind_text(group.kind),
             QString::number(group.count),
             range_list_text(group.pages, exhibit::sensitive_ranges_named),
             range_list_text(group.source_lines, exhibit::sensitive_ranges_named));
}

// "U+23CF ⏏、U+2460 ① 及另外 5 个".
QString character_list(const std::vector<char32_t>& characters) {
    QStringList names;
    const std::size_t named = std::min(characters.size(), layout::missing_characters_named);
    for (std::size_t i = 0; i < named; ++i) {
        names << from_utf8(layout::character_name(characters[i]));
    }
    QString list = names.join(QStringLiteral("、"));
    if (named < characters.size()) {
        list += QStringLiteral(" 及另外 %1 个").arg(characters.size() - named);
    }
    return list;
}

QString missing_font_text(const layout::MissingCharacters& pdf) {
    const QString path = from_utf8(pdf.path);
    if (pdf.characters.size() == 1) {
        return QStringLiteral("%1：没有字体能显示 %2，它显示为方框中的问号")
            .arg(path, from_utf8(layout::character_name(pdf.characters.front())));
    }
    return QStringLiteral("%1：%2 个字符没有字体能显示（%3），每个都显示为方框中的问号")
        .arg(path, QString::number(pdf.characters.size()), character_list(pdf.characters));
}

}  // namespace

QString sensitive_kind_text(selection::SensitiveFinding::Kind kind) {
    using Kind = selection::SensitiveFinding::Kind;
    switch (kind) {
    case Kind::email_address: return QStringLiteral("电子邮件地址");
    case Kind::phone_number: return QStringLiteral("电话号码");
    case Kind::private_key: return QStringLiteral("私钥");
    case Kind::access_token: return QStringLiteral("访问令牌");
    case Kind::password_literal: return QStringLiteral("密码或密钥");
    }
    return QStringLiteral("个人信息或密钥");
}

QString range_list_text(const std::vector<text::NumberRange>& ranges, std::size_t most_ranges) {
    QStringList parts;
    for (const text::NumberRange& range : ranges) {
        if (static_cast<std::size_t>(parts.size()) == most_ranges) {
            parts << QStringLiteral("…");
            break;
        }
        parts << range_text(range);
    }
    return parts.join(QStringLiteral("、"));
}

QStringList warning_texts(const exhibit::Exhibit& exhibit) {
    QStringList texts;
    for (const exhibit::Exhibit::NotText& file : exhibit.not_text()) {
        texts << not_text_text(exhibit, file);
    }
    for (const exhibit::Exhibit::Notice& notice : exhibit.notices()) {
        texts << notice_text(exhibit, notice);
    }
    for (const exhibit::SensitiveGroup& group : exhibit::sensitive_groups(exhibit)) {
        texts << sensitive_text(exhibit, group);
    }
    for (const layout::MissingCharacters& pdf : exhibit.missing_characters()) {
        texts << missing_font_text(pdf);
    }
    for (const std::string& warning : exhibit.walk_warnings()) texts << from_utf8(warning);
    return texts;
}

}  // namespace velloran::gui
