"""Respellings for what the synthesisers would get wrong."""
import re

# The Russian voice guesses the stress of words missing from its dictionary; a + before a vowel overrules it.
RUSSIAN_STRESSES = """
    боб+ина боб+ины д+ай-ка дожд+ался должн+а др+ужишь запис+ать зд+орово ид+ёт к+атеру к+ольца л+ожки м+арте м+арты
    н+айра отгов+орка перер+ежу попрос+ись пошл+о р+ама скл+еены ср+еду сто+ят стр+елка тепл+ом узн+аю ц+ены эф+ире
""".split()

RESPELLINGS = {
    "en": {
        "98.60": "Ninety eight point six",
        "Nyra": "Nighra",
        "Orvane": "Or-vane",
        "read": "reed",
        "wind": "winned",
    },
    "ru": {"98,60": "Девяносто восемь и шесть"} | {word.replace("+", ""): word for word in RUSSIAN_STRESSES},
}


def respell(text, language):
    for written, spoken in RESPELLINGS[language].items():
        text = re.sub(rf"\b{re.escape(written)}\b", spoken, text, flags=re.IGNORECASE)
    return text.replace("...", ".").replace(":", ",")
