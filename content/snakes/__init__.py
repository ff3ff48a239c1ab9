"""The ten snakes. `snakes.model.build` puts one in the current scene."""
