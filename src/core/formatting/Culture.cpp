/*
 * Holds a constant table of locales and finds a row by its code. The rows are filled by position,
 * so their values must follow the order in which `Culture` declares its fields. `FormatDate` reads
 * the date and time patterns, where letters such as d and M are fields; that is why a word like
 * 'de' stands in quotes. The table lives as long as the program, so the references and views
 * handed out do not expire.
 */
#include "core/formatting/Culture.h"

#include "core/text/Strings.h"

#include <algorithm>

namespace Tarvish {

namespace {

// `NameOf` in the date formatting picks a name by its position, so each list of months needs
// twelve names in calendar order, January being 0.
constexpr std::string_view EnglishMonths =
    "January|February|March|April|May|June|July|August|September|October|November|December";
// Sunday must come first, because the day of the week is used directly as the index.
constexpr std::string_view EnglishDays = "Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday";

// check-texts: off
constexpr Culture Cultures[] = {
    {"", ".", ",", "%", "MM/dd/yyyy", "dddd, dd MMMM yyyy", "MMMM dd", "yyyy MMMM", "HH:mm", "HH:mm:ss", "AM", "PM",
     EnglishMonths, EnglishDays},
    {"en-US", ".", ",", "%", "M/d/yyyy", "dddd, MMMM d, yyyy", "MMMM d", "MMMM yyyy", "h:mm tt", "h:mm:ss tt", "AM",
     "PM", EnglishMonths, EnglishDays},
    {"ko-KR", ".", ",", "%", "yyyy-MM-dd", "yyyy년 M월 d일 dddd", "M월 d일", "yyyy년 M월", "tt h:mm", "tt h:mm:ss",
     "오전", "오후", "1월|2월|3월|4월|5월|6월|7월|8월|9월|10월|11월|12월",
     "일요일|월요일|화요일|수요일|목요일|금요일|토요일"},
    {"es-MX", ".", ",", "\u00A0%", "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "d 'de' MMMM", "MMMM 'de' yyyy",
     "hh:mm tt", "hh:mm:ss tt", "a. m.", "p. m.",
     "enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre",
     "domingo|lunes|martes|miércoles|jueves|viernes|sábado"},
    {"pt-BR", ",", ".", "%", "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "d 'de' MMMM", "MMMM 'de' yyyy", "HH:mm",
     "HH:mm:ss", "AM", "PM", "janeiro|fevereiro|março|abril|maio|junho|julho|agosto|setembro|outubro|novembro|dezembro",
     "domingo|segunda-feira|terça-feira|quarta-feira|quinta-feira|sexta-feira|sábado"},
    {"id-ID", ",", ".", "%", "dd/MM/yyyy", "dddd, dd MMMM yyyy", "d MMMM", "MMMM yyyy", "HH.mm", "HH.mm.ss", "AM", "PM",
     "Januari|Februari|Maret|April|Mei|Juni|Juli|Agustus|September|Oktober|November|Desember",
     "Minggu|Senin|Selasa|Rabu|Kamis|Jumat|Sabtu"},
    // Month names only ever stand beside a day here, so they are in the genitive.
    {"ru-RU", ",", "\u00A0", "%", "dd.MM.yyyy", "d MMMM yyyy 'г.'", "d MMMM", "MM.yyyy", "H:mm", "H:mm:ss", "AM", "PM",
     "января|февраля|марта|апреля|мая|июня|июля|августа|сентября|октября|ноября|декабря",
     "воскресенье|понедельник|вторник|среда|четверг|пятница|суббота"},
    {"th-TH", ".", ",", "%", "d/M/yyyy", "d MMMM yyyy", "d MMMM", "MMMM yyyy", "H:mm", "H:mm:ss", "AM", "PM",
     "มกราคม|กุมภาพันธ์|มีนาคม|เมษายน|พฤษภาคม|มิถุนายน|กรกฎาคม|สิงหาคม|กันยายน|ตุลาคม|พฤศจิกายน|ธันวาคม",
     "อาทิตย์|จันทร์|อังคาร|พุธ|พฤหัสบดี|ศุกร์|เสาร์"},
    {"de-DE", ",", ".", "\u00A0%", "dd.MM.yyyy", "dddd, d. MMMM yyyy", "d. MMMM", "MMMM yyyy", "HH:mm", "HH:mm:ss",
     "AM", "PM", "Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember",
     "Sonntag|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag"},
    {"fr-FR", ",", "\u00A0", "\u00A0%", "dd/MM/yyyy", "dddd d MMMM yyyy", "d MMMM", "MMMM yyyy", "HH:mm", "HH:mm:ss",
     "AM", "PM", "janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre",
     "dimanche|lundi|mardi|mercredi|jeudi|vendredi|samedi"},
    {"zh-TW", ".", ",", "%", "yyyy/M/d", "yyyy年M月d日", "M月d日", "yyyy年M月", "tt hh:mm", "tt hh:mm:ss", "上午",
     "下午", "一月|二月|三月|四月|五月|六月|七月|八月|九月|十月|十一月|十二月",
     "星期日|星期一|星期二|星期三|星期四|星期五|星期六"},
};

} // namespace

std::string_view Culture::Language() const {
    // "ru-RU" gives "ru", the form in which the plural rules compare languages. This relies on
    // each named row starting with a two-letter code.
    return Name.empty() ? "en" : Name.substr(0, 2);
}

const Culture& Culture::Invariant() {
    // The row with the empty name has to stay first in the table.
    return Cultures[0];
}

const Culture& Culture::OfLocale(std::string_view locale) {
    // The table spells codes with a hyphen, so "ko_KR" is looked up as "ko-KR". The whole code
    // must match: "ko" alone finds no row and ends up invariant.
    const auto* found = std::ranges::find(Cultures, Strings::Replace(locale, "_", "-"), &Culture::Name);
    return found != std::end(Cultures) ? *found : Invariant();
}

} // namespace Tarvish
