"""The five continents: scenery modelled and lit in numpy, then exported through Blender."""
