"""Which synthesiser speaks for whom, and how its sound is shaped."""
import subprocess
import tempfile
from dataclasses import astuple, dataclass
from pathlib import Path

import audio

HERE = Path(__file__).resolve().parent


class PraatStep:
    """Runs `script` on the sound with the step's fields, in order, after the paths of the source and the target."""
    script: Path

    def apply(self, source, target):
        settings = map(str, astuple(self))
        subprocess.run(["praat_nogui", "--run", self.script, source, target, *settings], check=True)


@dataclass(frozen=True)
class GenderChange(PraatStep):
    script = HERE / "change_gender.praat"
    formant_ratio: float
    median_pitch: float
    pitch_range: float


@dataclass(frozen=True)
class WiderTune(PraatStep):
    """Spreads the pitch round its median: `factor` semitones for each one the synthesiser gave."""
    script = HERE / "widen_tune.praat"
    factor: float
    lowest_pitch: float
    highest_pitch: float


@dataclass(frozen=True)
class Voice:
    synthesiser: str
    name: str
    effects: str
    reshaping: GenderChange | WiderTune | None = None

    def command(self, text, wave):
        if self.synthesiser == "flite":
            return ["flite", "-voice", self.name, "-t", text.read_text(encoding="utf-8"), "-o", wave]
        return ["text2wave", "-eval", f"(voice_{self.name})", text, "-o", wave]

    def say(self, speech):
        with tempfile.TemporaryDirectory() as folder:
            text, wave = Path(folder, "speech.txt"), Path(folder, "speech.wav")
            text.write_text(speech, encoding="utf-8")
            subprocess.run(self.command(text, wave), check=True)
            if self.reshaping:
                self.reshaping.apply(wave, wave)
            return audio.trim(audio.read(wave, "gain", "-6", *self.effects.split()))


# Festival's only Russian voice is male, so the Russian Nyra is made from it. Her English voice reads nearly on one
# note, its tenth and ninetieth centiles of pitch 4 semitones apart; widened, they are about 7, as in Russian.
CAST = {
    ("NYRA", "en"): Voice("festival", "cmu_us_slt_arctic_hts", "highpass 90 treble 2 3500", WiderTune(1.8, 100, 400)),
    ("PLAYER", "en"): Voice("flite", "rms", "highpass 60 treble 2 3500"),
    ("NYRA", "ru"): Voice("festival", "msu_ru_nsh_clunits", "highpass 130", GenderChange(1.18, 195, 0.85)),
    ("PLAYER", "ru"): Voice("festival", "msu_ru_nsh_clunits", "highpass 60"),
}
