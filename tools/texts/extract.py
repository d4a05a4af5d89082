"""Finds the Korean source texts in C++ sources, XML templates and JSON tables."""

import json
import re
from pathlib import Path
from xml.etree import ElementTree

HANGUL = re.compile("[가-힣]")
CONTEXT_SEPARATOR = "\x04"

# A source file says this where the rest of it holds no displayed texts (grammar tables, built-in translations).
# In a template, the comment covers the whole file.
FILE_OFF = "check-texts: off"
# A line says this when its Korean text is data, or is shown as it stands.
LINE_OFF = "check-texts: skip"

CPP_TOKEN = re.compile(
    r"""(?P<comment>//[^\n]*|/\*.*?\*/)
      | R"(?P<fence>\w*)\((?P<raw>.*?)\)(?P=fence)"
      | (?P<prefix>[uUL]|u8)?"(?P<string>(?:[^"\\\n]|\\.)*)"
      | (?P<other>[uUL]?'(?:[^'\\\n]|\\.)+'|\w[\w']*|\S)""",
    re.VERBOSE | re.DOTALL,
)
CPP_ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r"}


def _unescape(match: re.Match) -> str:
    escape = match[1]
    if escape[0] in "uUx":
        return chr(int(escape[1:], 16))
    return chr(int(escape, 8)) if escape[0].isdigit() else SIMPLE_ESCAPES.get(escape, escape)


def _cpp_tokens(source: str) -> list[tuple[bool, str, int]]:
    """(is a string, text, offset) of every token; adjacent string literals are one."""
    tokens = []
    for match in CPP_TOKEN.finditer(source):
        if match["comment"] is not None:
            continue
        if match["other"] is not None or match["prefix"] is not None:
            tokens.append((False, match[0], match.start()))
            continue
        text = match["raw"] if match["raw"] is not None else CPP_ESCAPE.sub(_unescape, match["string"])
        if tokens and tokens[-1][0]:
            tokens[-1] = (True, tokens[-1][1] + text, tokens[-1][2])
        else:
            tokens.append((True, text, match.start()))
    return tokens


def from_cpp(source: str):
    """Yields (message id, line number)."""
    source = source.split(FILE_OFF)[0]
    lines = source.split("\n")
    tokens = _cpp_tokens(source)
    for index, (is_string, text, offset) in enumerate(tokens):
        if not is_string or not HANGUL.search(text):
            continue
        line = source.count("\n", 0, offset)
        before = [token[1] for token in tokens[max(index - 4, 0) : index]]
        if LINE_OFF in lines[line] or before[-2:] == ["GetParticularString", "("]:
            continue
        has_context = before[:2] == ["GetParticularString", "("] and before[3] == ","
        yield (before[2] + CONTEXT_SEPARATOR + text if has_context else text), line + 1


def from_xml(source: str):
    if FILE_OFF in source:
        return
    for element in ElementTree.fromstring(source).iter():
        for text in [*element.attrib.values(), (element.text or "").strip()]:
            yield text, None


def _json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for element in value:
            yield from _json_strings(element)
    elif isinstance(value, dict):
        # The message id of a localised text is a member's name.
        yield from value
        yield from _json_strings(list(value.values()))


def from_json(source: str):
    document = json.loads(source)
    # A document whose member "//" says FILE_OFF holds data, such as words to look for, and no displayed texts.
    if isinstance(document, dict) and FILE_OFF in str(document.get("//", "")):
        return
    for text in _json_strings(document):
        yield text, None


EXTRACTORS = {".cpp": from_cpp, ".h": from_cpp, ".xml": from_xml, ".json": from_json}


def korean_texts(path: Path):
    """Yields (message id, line number or None) for every Korean text of a file."""
    if path.suffix not in EXTRACTORS:
        return
    source = path.read_text(encoding="utf-8")
    # JSON may spell Korean in escapes.
    if HANGUL.search(source) or (path.suffix == ".json" and "\\u" in source):
        yield from (found for found in EXTRACTORS[path.suffix](source) if HANGUL.search(found[0]))
