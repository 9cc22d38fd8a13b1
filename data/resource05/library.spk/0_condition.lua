-- Character library, chunk 0: how each character is met. Element i is the actor type i - 1 (eActorType).
-- The library drops the first byte of every text (written here as "|") and every tab.
LibraryCondition = {
    {},  -- Bressel
    { text = "|最初の迷宮の3階以降で出会い、話しかけると仲間になる。" },  -- Tirsane
    { text = "|最初の迷宮の2階以降で出会い、話しかけると仲間になる。" },  -- Minte
    { text = "|力比べに勝つと仲間になる。" },  -- Solvina
    {},  -- Mewla
    {},  -- Vessa
    {},  -- Doll
    { text = "|修行の山で百日通うと仲間になる。" },  -- Gorwen
    { text = "|最初の迷宮の8階以降で出会い、薬を分けると仲間になる。" },  -- Usmelda
    { text = "|最初の迷宮の5階以降で出会い、話しかけると仲間になる。" },  -- Quisse
    {},  -- Guard
    {},  -- Velkhorn
    {},  -- Half
    {},  -- Pelwise
    { text = "|ルート1の4階以降で出会う。不幸な目にあうと仲間になる。" },  -- Dorsel
    { text = "|ルート2の9階以降で出会い、話しかけると仲間になる。" },  -- Mabelle
    { text = "|雷の神殿の試練をすべて乗り越えると仲間になる。" },  -- Drosa
    { text = "|ルート2の3階以降で出会い、話しかけると仲間になる。" },  -- Sorbeth
    { text = "|ヴェンドラのルートをクリアすると仲間になる。" },  -- Vendra
    { text = "|忘れ草の野で出会う。名前を思い出させると仲間になる。" },  -- Ostrel
    {},  -- Ulvana
    { text = "|雨の降る階で出会い、話しかけると仲間になる。" },  -- Tuvelle
    { text = "|雲の上の階で出会い、話しかけると仲間になる。" },  -- Nimbra
    { text = "|沼地の奥で出会い、話しかけると仲間になる。" },  -- Fenwyck
    { text = "|ルート3の10階以降で出会い、罠を見破ると仲間になる。" },  -- Mirelle
    { text = "|ルート2の6階以降で出会い、話しかけると仲間になる。" },  -- Gwenna
    {},  -- AmselWhite
    {},  -- Duskmote
    {},  -- Corvetta
    { text = "|三姉妹の館で次姉を見つけると仲間になる。" },  -- Tessamo
    { text = "|トーヴェリンのルートをクリアすると仲間になる。" },  -- Tovelyn
    { text = "|ルート1の7階以降で出会い、話しかけると仲間になる。" },  -- Pollika
    {},  -- Zhorra
    {},  -- Hadria
    { text = "|鐘楼で出会い、鐘を鳴らすと仲間になる。" },  -- Belvane
    { text = "|見張り塔の頂上で出会い、話しかけると仲間になる。" },  -- Ardith
    {},  -- Sorrick
    {},  -- Peleth
    {},  -- Lirabel
    {},  -- Pipwell
    { text = "|最初から仲間にいる。" },  -- Gelda
    {},  -- Oxla
    {},  -- Velgra
    { text = "|ルート4の12階以降で出会う。手持ちの鏡を見せると仲間になる。" },  -- Ismorra
    { text = "|ルート3の4階以降で出会い、話しかけると仲間になる。" },  -- Eswin
    { text = "|月の都の奥で眠っている。すべてのルートを制覇すると会いに行ける。" },  -- Zephra
    { text = "|ルート3の8階以降で出会い、話しかけると仲間になる。" },  -- Orsavel
    {},  -- Kessie
    {},  -- Halvard
    {},  -- Noxel
    { text = "|時の番人の試練をすべて乗り越えると仲間になる。" },  -- Dorveth
    { text = "|フロリエルのルートをクリアすると仲間になる。" },  -- Floriel
    { text = "|泉のほとりで出会う。泉に道具を供えると仲間になる。" },  -- Idrene
    { text = "|海辺の洞窟の最深部で出会う。潮が満ちたときに話しかけると仲間になる。" },  -- Tidecrawler
    {},  -- Aubrel
    {},  -- Glimmerwyn
    { text = "|酒場でお酒をおごると仲間になる。" },  -- Hoskel
    {},  -- Dawnbell
    { text = "|オンブリーヌのルートをクリアすると仲間になる。" },  -- Ombeline
    {},  -- Hobbe
    { text = "|オダリスのルートをクリアすると仲間になる。" },  -- Odalys
    { text = "|古い森で出会う。森を守ると仲間になる。" },  -- Bengrove
    { text = "|ルート6の15階以降で出会う。まぼろしを見破ると仲間になる。" },  -- Calvassa
    {},  -- Gorvald
    { text = "|断崖の上で出会い、話しかけると仲間になる。" },  -- Drayce
    {},  -- Pimmet
    { text = "|ルート4の5階以降で出会い、飴を買うと仲間になる。" },  -- Lothra
    {},  -- Corlis
    { text = "|ルート5の10階以降で出会う。勝負に勝つと仲間になる。" },  -- Kestra
    { text = "|夜の館で出会う。日が沈んでから話しかけると仲間になる。" },  -- Vantine
    {},  -- Mochel
    { text = "|ルート5の6階以降で出会い、話しかけると仲間になる。" },  -- Oskara
    {},  -- Calendry
    { text = "|食堂で大盛りを三回ごちそうすると仲間になる。" },  -- Ossiane
    {},  -- Brastel
    {},  -- Solenne
    {},  -- Morvanne
    {},  -- Wrenna
    {},  -- Pollard
    {},  -- MameHoskel
    { text = "|ヴェッサのルートの最深部で待ち受けている。倒した後に話しかけると仲間になる。" },  -- BossVessa
    {},  -- PipsyMouse
    { text = "|機械仕掛けの工房を制覇すると仲間になる。" },  -- Thorvild
    { text = "|すべての戦場を制覇すると仲間になる。" },  -- BossBressel
    {},  -- Moonhop1
    {},  -- Moonhop2
    {},  -- Moonhop3
    { text = "|影の回廊で二度勝負に勝つと仲間になる。" },  -- Imbrel
    {},  -- MobKappa1
    {},  -- MobKappa2
    {},  -- MobKappa3
    {},  -- NPCVendra
    {},  -- NPCOmbeline
}
