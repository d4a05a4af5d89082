"""Compiles one gettext catalogue for each locale. What a locale has not translated shows in English."""

from pathlib import Path

import polib

import catalogs

INPUTS = ["content/translations/*/*.po"]

SOURCE_LOCALE = "ko_KR"
LOCALES = ["en_US", "es_MX", "pt_BR", "id_ID", "ru_RU", "th_TH", "de_DE", "fr_FR", "zh_TW"]


def bake(out: Path):
    folder = out / "offline" / "i18n"
    folder.mkdir(parents=True, exist_ok=True)
    fallback = catalogs.merged(catalogs.FALLBACK_LOCALE)
    for locale in LOCALES:
        catalog = polib.MOFile()
        catalog.metadata = {"Language": locale, "Content-Type": "text/plain; charset=UTF-8"}
        for msgid, text in (fallback | catalogs.merged(locale)).items():
            catalog.append(polib.MOEntry(msgid=msgid, msgstr=text))
        catalog.save(str(folder / f"{locale}.mo"))
    translated = [SOURCE_LOCALE] + [locale for locale in LOCALES if catalogs.merged(locale)]
    (folder / "translated.txt").write_text("\n".join(translated) + "\n")
