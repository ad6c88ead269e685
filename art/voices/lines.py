"""The spoken lines of the string tables: who says each, what is read aloud, and how long it may take."""
import json
import re
from dataclasses import dataclass

from pronunciation import respell

SPOKEN_TABLES = ("Story", "Dialogue")
LANGUAGES = ("en", "ru")

# How the game prints a line; a clip that ran longer would be talked over by the next one.
APPEAR_SECONDS = 0.4
SECONDS_PER_CHARACTER = 0.045
HOLD_SECONDS = 1.75

SPEAKER_TAG = re.compile(r"\[(NYRA|PLAYER)\]")
NICKNAME_ADDRESS = re.compile(r",? ?\[NICKNAME\]")
ANY_TAG = re.compile(r"\[[A-Z_]+\]")


@dataclass(frozen=True)
class Line:
    name: str
    language: str
    speaker: str
    speech: str
    seconds_on_screen: float

    @property
    def clip(self):
        """The clip's path within assets/."""
        return f"voices/{self.language}/{self.name}.ogg"


def split_text(key, language, text):
    """Yields the lines of one text. A speaker tag holds until the next one."""
    speaker = None
    for index, printed in enumerate(text.split("\n")):
        if tag := SPEAKER_TAG.match(printed):
            speaker = tag.group(1)
        if speaker is None:
            raise ValueError(f"{key} ({language}) does not start with a speaker tag")
        speech = respell(ANY_TAG.sub("", NICKNAME_ADDRESS.sub("", printed)), language)
        # The nickname counts as empty, which is the shortest that the line can be.
        seconds = APPEAR_SECONDS + SECONDS_PER_CHARACTER * len(ANY_TAG.sub("", printed)) + HOLD_SECONDS
        yield Line(f"{key}.{index}", language, speaker, speech, seconds)


def read_lines(strings_folder):
    lines = []
    for table in SPOKEN_TABLES:
        texts = json.loads((strings_folder / f"{table}.json").read_text(encoding="utf-8"))
        for key, text in texts.items():
            for language in LANGUAGES:
                lines += split_text(key, language, text[language])
    return lines
