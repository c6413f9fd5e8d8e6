"""The pictures that are rendered from the game's models."""

import sys
from pathlib import Path

# Marks and backdrops are drawn with the interface's own svg and palette modules, so that both look alike.
sys.path.append(str(Path(__file__).resolve().parents[1] / "ui"))
