"""The five spiders. `spiders.model.build` puts one, with its web and tree, in the current scene."""
