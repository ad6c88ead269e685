"""Models that the game makes copies of: the vegetable of the cutting board."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

from kit import food
from pipeline.builder import Builder
from pipeline.export import export


def main():
    b = Builder('ingredient')
    with b.group('Ingredient'):
        food.squash(b)
    export(b)


main()
