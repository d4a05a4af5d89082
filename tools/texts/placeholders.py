"""Reduces a text to the placeholders that every translation of it must keep."""

import re

from extract import HANGUL

CHOICE_FORMATTERS = re.compile(r"(p|plural|c|choose)[:(]")
LIST_FORMATTERS = re.compile(r"(l|list):")


def _bodies(text: str):
    """Yields what stands between the braces of every outermost placeholder."""
    depth = start = index = 0
    while index < len(text):
        if depth == 0 and text[index : index + 2] in ("{{", "}}"):
            index += 1
        elif text[index] == "{":
            depth += 1
            start = index + 1 if depth == 1 else start
        elif text[index] == "}" and depth > 0:
            depth -= 1
            if depth == 0:
                yield text[start:index]
        index += 1


def placeholders(text: str, enclosing: str = "") -> set[str]:
    """The values shown, each with its format. Particles and plural forms belong to a language and do not count."""
    found = set()
    for body in _bodies(text):
        # A choice by a condition, {male ? he : she}: its answers are words of the language, its condition is not.
        condition, asked, answers = body.partition("?")
        if asked and condition.strip() and ":" in answers:
            found.add(f"{{{condition.strip().lower()} ?}}")
            continue
        selector, _, form = body.partition(":")
        selector = selector.partition(",")[0].strip() or enclosing
        if LIST_FORMATTERS.match(form):
            found.add(f"{{{selector}:l}}")
        elif CHOICE_FORMATTERS.match(form) or "|" in form or "{" in form:
            found |= placeholders(form, selector)
        elif not HANGUL.search(form):
            found.add(f"{{{selector}:{form.rstrip(':')}}}" if form else f"{{{selector}}}")
        elif not form.startswith("-"):
            found.add(f"{{{selector}}}")
    return found
