"""Merges the .po files of a locale, one a feature, into that locale's catalogue."""

from pathlib import Path

import polib

ROOT = Path(__file__).parent
FALLBACK_LOCALE = "en_US"
# Texts that many features share are settled here, whatever a feature's own file says.
SHARED_FILE = "common.po"


def entries(locale: str):
    """Yields (file, entry) for every translated entry of the locale, in the order of precedence."""
    for path in sorted((ROOT / locale).glob("*.po"), key=lambda path: (path.name != SHARED_FILE, path.name)):
        for entry in polib.pofile(str(path), encoding="utf-8"):
            if entry.translated():
                yield path, entry


def merged(locale: str) -> dict[str, str]:
    """The locale's translations by message id; a context stands before its id, followed by U+0004."""
    translations = {}
    for _, entry in entries(locale):
        translations.setdefault(entry.msgid_with_context, entry.msgstr)
    return translations
