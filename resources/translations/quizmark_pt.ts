<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="TxtCloseNotAllowed">
        <source>To exit the application it is necessary to finish the Test or to enable the closure from the server.</source>
        <translation>Para fechar o programa é necessário completar a Prova ou habilitar o encerramento pelo server.</translation>
    </message>
    <message id="TxtDisconnectError">
        <source>There was an error in the disconnection procedure. This workstation is now disconnected but the alert was not sent to the server.</source>
        <translation>Ocorreu um erro ao desconectar. Esta estação de trabalho foi desconectada, mas a notificação não foi enviada ao server.</translation>
    </message>
    <message id="TxtCloseWhileSending">
        <source>The answers are being sent to the SERVER: wait for the outcome, then close the application.</source>
        <translation>As respostas estão sendo enviadas ao SERVER: aguarde o resultado e depois feche o programa.</translation>
    </message>
    <message id="TxtAlreadyRunning">
        <source>Veltro Quizmark CLIENT is already running.</source>
        <translation>Veltro Quizmark CLIENT já está em execução.</translation>
    </message>
    <message id="TxtIPPromptTitle">
        <source>SERVER IP address</source>
        <translation>Endereço IP do SERVER</translation>
    </message>
    <message id="TxtIPPromptLabel">
        <source>SERVER IP: </source>
        <translation>IP SERVER: </translation>
    </message>
    <message id="TxtIPNotChanged">
        <source>The IP address of the server has not been changed.</source>
        <translation>O endereço IP do server não foi modificado.</translation>
    </message>
    <message id="TxtFilesDeleted">
        <source>The temporary files of Veltro Quizmark CLIENT have been deleted.</source>
        <translation>Os arquivos temporários do Veltro Quizmark CLIENT foram apagados corretamente.</translation>
    </message>
    <message id="TxtIPChangedRestart">
        <source>The IP address of the server has been modified.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up again.</source>
        <translation>O endereço IP do server foi corretamente modificado.&#xd;
O aplicativo será fechado; assim que for reaberto, a conexão com o server será restabelecida.</translation>
    </message>
    <message id="TxtFilesDeleteConfirm">
        <source>The temporary files of Veltro Quizmark CLIENT will be completely deleted.&#xd;
WARNING: the Tests saved locally and not yet evaluated will be completely deleted.&#xd;
Do you want to proceed?</source>
        <translation>Os arquivos temporários do Veltro Quizmark CLIENT serão apagados.&#xd;
ATENÇÃO: eventuais Provas salvas localmente e ainda não avaliadas serão definitivamente apagadas.&#xd;
Deseja continuar?</translation>
    </message>
    <message id="TxtClearNotEnabled">
        <source>To proceed with the deletion of the temporary files of Veltro Quizmark CLIENT, it is necessary to enable this feature from the server.</source>
        <translation>Para prosseguir com a exclusão dos arquivos temporários do Veltro Quizmark CLIENT, é necessário habilitar a operação pelo server.</translation>
    </message>
    <message id="TxtIPInvalidOrUnchanged">
        <source>The IP address is not correct or has not been modified.&#xd;
Click on the &quot;Tools&quot; icon to insert it again.</source>
        <translation>O endereço IP não está correto ou não foi modificado.&#xd;
Clique no ícone “Ferramentas” para executar novamente a inserção.</translation>
    </message>
    <message id="TxtChooseTeacher">
        <source>You must choose a teacher or enter a code.</source>
        <translation>Escolha um professor ou digite um código.</translation>
    </message>
    <message id="TxtTeacherListLabel">
        <source>List of teachers</source>
        <translation>Lista de professores</translation>
    </message>
    <message id="TxtNewTeacherCode">
        <source>New teacher code</source>
        <translation>Código de novo professor</translation>
    </message>
    <message id="TxtChooseTeacherItem">
        <source>- choose your teacher -</source>
        <translation>- escolha seu professor -</translation>
    </message>
    <message id="TxtTestNotAvailable">
        <source>Test not available on the SERVER.</source>
        <translation>Prova não disponível no server.</translation>
    </message>
    <message id="TxtTestFileUnreadable">
        <source>Network error: test file not readable</source>
        <translation>Erro de rede: arquivo da Prova recebido ilegível</translation>
    </message>
    <message id="TxtTestFileNotReceived">
        <source>Network error: test file not received</source>
        <translation>Erro de rede: arquivo da Prova não recebido</translation>
    </message>
    <message id="TxtTestFileMissing">
        <source>File Elenco&#xd;
%s&#xd;
non trovato o con formato errato.</source>
        <translation>File Elenco&#xd;
%s&#xd;
non trovato o con formato errato.</translation>
    </message>
    <message id="TxtNamePromptTitle">
        <source>Enter your surname and name</source>
        <translation>Insira seu sobrenome e nome</translation>
    </message>
    <message id="TxtNamePromptLabel">
        <source>Surname and Name: </source>
        <translation>Sobrenome e Nome: </translation>
    </message>
    <message id="TxtIPInvalid">
        <source>The IP address is not correct.</source>
        <translation>O endereço IP digitado não está correto.</translation>
    </message>
    <message id="TxtWaitConnection">
        <source>To start, wait for the connection and click on &quot;TEST request&quot;.</source>
        <translation>Aguarde a conexão e clique em&#xd;
&quot;Solicitar PROVA&quot; para iniciar.</translation>
    </message>
    <message id="TxtConnectedStart">
        <source>Workstation connected. To start, click on &quot;TEST request&quot;.</source>
        <translation>Estação de trabalho conectada. Clique em &quot;Solicitar PROVA&quot; para iniciar.</translation>
    </message>
    <message id="TxtConnectingTo">
        <source>%s connecting to %s</source>
        <translation>%s conectando-se a %s</translation>
    </message>
    <message id="TxtConnectedTo">
        <source>%s connected to %s</source>
        <translation>%s conectado a %s</translation>
    </message>
    <message id="TxtIPAcquiredRestart">
        <source>The IP address of the server has been acquired.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up.</source>
        <translation>O endereço IP do server foi corretamente adquirido.&#xd;
O aplicativo será fechado; assim que for reaberto, a conexão com o server será estabelecida.</translation>
    </message>
    <message id="TxtDecodedIPInvalid">
        <source>The decoded IP address is not correct.&#xd;
Please use only the QR code shown by Veltro LAB / CLASS / TEACHER.</source>
        <translation>O endereço IP decodificado não está correto.&#xd;
Utilize somente o código QR exibido pelo Veltro LAB / CLASS / TEACHER.</translation>
    </message>
    <message id="TxtScanQRCode">
        <source>Scan QR code </source>
        <translation>Escanear o código QR </translation>
    </message>
    <message id="TxtCameraUnavailable">
        <source>The camera of this computer cannot be used to scan the QR code.&#xd;
Type the IP address of the server instead.</source>
        <translation>A câmera deste computador não pode ser usada para escanear o código QR.&#xd;
Digite o endereço IP do server em vez disso.</translation>
    </message>
    <message id="TxtQRReaderMissing">
        <source>Veltro Quizmark CLIENT cannot load its QR code reader:&#xd;
%s&#xd;
Type the IP address of the server instead, and have the application installed again.</source>
        <translation>O Veltro Quizmark CLIENT não consegue carregar o seu leitor de códigos QR:&#xd;
%s&#xd;
Digite o endereço IP do server em vez disso e peça para instalar o aplicativo novamente.</translation>
    </message>
    <message id="TxtRemoteUnavailable">
        <source>An error has occurred. The remote access mode is temporarily unavailable.&#xd;
Check the Internet connection of this computer.</source>
        <translation>Ocorreu um erro. O modo de acesso remoto está temporariamente indisponível.&#xd;
Verifique a conexão com a Internet deste computador.</translation>
    </message>
    <message id="TxtNetworkModuleMissing">
        <source>Veltro Quizmark CLIENT cannot load its network module:&#xd;
%s&#xd;
It cannot reach the server: have the application installed again.</source>
        <translation>O Veltro Quizmark CLIENT não consegue carregar o seu módulo de rede:&#xd;
%s&#xd;
Ele não pode acessar o server: peça para instalar o aplicativo novamente.</translation>
    </message>
    <message id="TxtAnswersSent">
        <source>Answers sent correctly to the SERVER.</source>
        <translation>Respostas enviadas corretamente ao SERVER.</translation>
    </message>
    <message id="TxtAnswersFingerprint">
        <source>Receipt of the answers sent: %s</source>
        <translation>Recibo das respostas enviadas: %s</translation>
    </message>
    <message id="TxtTestAlreadyDone">
        <source>The Test currently running has been partially or totally performed. To finish the Test or to resend the answers to the SERVER, use the function &quot;Recover Test&quot;.</source>
        <translation>A Prova em realização na rede já foi feita parcial ou totalmente. Para completar a Prova ou reenviar as respostas ao SERVER, use a função “Recuperar Prova”.</translation>
    </message>
    <message id="TxtAnswersSavedLocally">
        <source>Answers locally saved.&#xd;
Try sending again by communicating this code to the teacher: %s</source>
        <translation>As respostas foram salvas localmente.&#xd;
Tente enviar novamente comunicando este código ao professor: %s</translation>
    </message>
    <message id="TxtTestFormatWrong">
        <source>The format of the Test received is wrong. Redo the request.</source>
        <translation>O formato da Prova recebida não está correto. Refaça a solicitação.</translation>
    </message>
    <message id="TxtTestReceiveError">
        <source>An error occurred while receiving the Test file. Please try the request again.</source>
        <translation>Ocorreu um erro ao receber o arquivo da Prova. Refaça a solicitação.</translation>
    </message>
    <message id="TxtCannotSaveAnswers">
        <source>Veltro Quizmark CLIENT is not able to save the answers.&#xd;
Close the application and check the access permissions to computer folders. If necessary, reinstall the application.</source>
        <translation>Veltro Quizmark CLIENT não consegue salvar as respostas.&#xd;
Feche o aplicativo e verifique as permissões de acesso às pastas do computador. Se necessário, reinstale o aplicativo.</translation>
    </message>
    <message id="TxtTestOf">
        <source>Test of </source>
        <translation>Prova de </translation>
    </message>
    <message id="TxtTeacherPrefix">
        <source>Teacher </source>
        <translation>Prof. </translation>
    </message>
    <message id="TxtClassPrefix">
        <source>Class: </source>
        <translation>Turma: </translation>
    </message>
    <message id="TxtTimeLeftQuestion">
        <source>Time left for&#xd;
the current question</source>
        <translation>Tempo restante para&#xd;
a pergunta atual</translation>
    </message>
    <message id="TxtTimeLeftTest">
        <source>Time left for&#xd;
the Test</source>
        <translation>Tempo restante para&#xd;
a Prova</translation>
    </message>
    <message id="TxtResendIntro">
        <source>With this procedure it is possible to complete a partially performed Test or to resend a completed Test to the SERVER for evaluation. The Test code (8 characters) will be required.&#xd;
Continue?</source>
        <translation>Com este procedimento é possível completar uma Prova parcialmente feita ou reenviar ao SERVER uma Prova completa para a avaliação. Será solicitado o código de identificação (8 caracteres) da Prova.&#xd;
Continuar?</translation>
    </message>
    <message id="TxtCodePromptTitle">
        <source>Enter the Test code (8 characters)</source>
        <translation>Insira o código da Prova (8 caracteres)</translation>
    </message>
    <message id="TxtCodePromptLabel">
        <source>Code: </source>
        <translation>Código: </translation>
    </message>
    <message id="TxtRunTestWithCode">
        <source>Perform the Test corresponding to the code %s?</source>
        <translation>Iniciar a Prova correspondente ao código %s?</translation>
    </message>
    <message id="TxtRecoverCompleted">
        <source>The Test corresponding to the code %s has been completed by the candidate %s on %s.&#xd;
Resend the answers to the SERVER?</source>
        <translation>A Prova que corresponde ao código %s foi completada pelo candidato %s no dia %s.&#xd;
Reenviar as respostas ao server?</translation>
    </message>
    <message id="TxtRecoverPartial">
        <source>The Test corresponding to the code %s has been partially performed by the candidate %s on %s.&#xd;
Do you want to finish it?</source>
        <translation>A Prova correspondente ao código %s foi parcialmente realizada pelo candidato %s no dia %s.&#xd;
Deseja completá-la?</translation>
    </message>
    <message id="TxtRecoverAnswersUnreadable">
        <source>The Test corresponding to the code %s has been performed but the answers are not readable.&#xd;
Select &quot;OK&quot; to perform it again.</source>
        <translation>A Prova correspondente ao código %s foi parcial ou totalmente realizada, mas as respostas estão ilegíveis.&#xd;
Selecione &quot;OK&quot; para realizá-la de novo.</translation>
    </message>
    <message id="TxtTestCodeFormat">
        <source>The Test's code must be composed of 8 hexadecimal characters (digits and letters from A to F).</source>
        <translation>O código da Prova deve conter 8 caracteres hexadecimais (dígitos e letras de A a F).</translation>
    </message>
    <message id="TxtTestCodeNotAvailable">
        <source>The Test with code %s is not available. It is necessary to redo the administration procedure, assigning a new code, from the server.</source>
        <translation>A Prova com código %s não está disponível. É necessário repetir, pelo server, o procedimento de aplicação, atribuindo um código novo.</translation>
    </message>
    <message id="TxtResult">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="TxtResultSingleTF">
        <source>Correct questions SC, True/False:</source>
        <translation>Perguntas RU, Verdadeiro/Falso corretas:</translation>
    </message>
    <message id="TxtResultMultiTotal">
        <source>Totally correct questions MC, Ord., Match.:</source>
        <translation>Perguntas ME, Ord. Comb. totalmente corretas:</translation>
    </message>
    <message id="TxtResultMultiPartial">
        <source>Partially correct questions MC, Ord., Match.:</source>
        <translation>Perguntas ME, Ord. Comb. parcialmente corretas:</translation>
    </message>
    <message id="TxtResultCompTotal">
        <source>Totally correct questions Txt E.:</source>
        <translation>Perguntas Comp. totalmente corretas:</translation>
    </message>
    <message id="TxtResultCompPartial">
        <source>Partially correct questions Txt E.:</source>
        <translation>Perguntas Comp. parcialmente corretas:</translation>
    </message>
    <message id="TxtResultSkipped">
        <source>Skipped questions:</source>
        <translation>Perguntas puladas:</translation>
    </message>
    <message id="TxtComments">
        <source>Software for in-class Tests</source>
        <translation>Software para Provas somativas</translation>
    </message>
    <message id="TxtVersionPrefix">
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message id="TxtWelcome">
        <source>WELCOME</source>
        <translation>BEM-VINDO</translation>
    </message>
    <message id="TxtLocalAccess">
        <source>LOCAL Access</source>
        <translation>Acesso LOCAL</translation>
    </message>
    <message id="TxtRemoteAccess">
        <source>REMOTE Access</source>
        <translation>Acesso REMOTO</translation>
    </message>
    <message id="TxtVersionInfo">
        <source>Version info</source>
        <translation>Info da versão</translation>
    </message>
    <message id="TxtRecoverTest">
        <source>Recover Test</source>
        <translation>Recuperar Prova</translation>
    </message>
    <message id="TxtDeleteFiles">
        <source>Delete files</source>
        <translation>Apagar arquivos</translation>
    </message>
    <message id="TxtTypeServerIP">
        <source>Type server IP</source>
        <translation>Digitar IP do server</translation>
    </message>
    <message id="TxtScanServerIP">
        <source>Scan server IP</source>
        <translation>Escanear IP do server</translation>
    </message>
    <message id="TxtTestRequest">
        <source>TEST request</source>
        <translation>Solicitar PROVA</translation>
    </message>
    <message id="TxtExampleTest">
        <source>Example TEST</source>
        <translation>PROVA de exemplo</translation>
    </message>
    <message id="TxtLocalInstructions">
        <source>Click or tap the button on the right to take the Test on the school network, or the one in the middle to take the EXAMPLE TEST.</source>
        <translation>Clique ou toque no botão à direita para fazer a Prova na rede escolar ou no do meio para fazer a PROVA DE EXEMPLO.</translation>
    </message>
    <message id="TxtRemoteInstructions">
        <source>Choose the name of your teacher or enter the code the teacher gave you at your first access; then click or tap the button.</source>
        <translation>Escolha o nome do seu professor ou digite o código que ele informou no primeiro acesso; em seguida, clique ou toque no botão.</translation>
    </message>
    <message id="TxtInstrSingleChoice">
        <source>SELECT, AS REQUIRED, ONLY ONE ANSWER AMONG THE FOLLOWING (NOT NECESSARILY THE ONE ALREADY SELECTED).%s</source>
        <translation>SELECIONE, DE ACORDO COM O REQUERIDO, SOMENTE UMA RESPOSTA ENTRE AS SEGUINTES&#xd;
(NÃO NECESSARIAMENTE A QUE JÁ ESTÁ EVIDENCIADA).%s</translation>
    </message>
    <message id="TxtInstrMultipleChoice">
        <source>SELECT, AS REQUIRED, A NUMBER OF ANSWERS BETWEEN&#xd;
0 AND %s.</source>
        <translation>SELECIONE, DE ACORDO COM O REQUERIDO, UM NÚMERO DE RESPOSTAS ENTRE&#xd;
0 E %s.</translation>
    </message>
    <message id="TxtInstrTrueFalse">
        <source>DETERMINE IF THE STATEMENT IS TRUE OR FALSE.%s</source>
        <translation>ESTABELEÇA SE A AFIRMAÇÃO É VERDADEIRA OU FALSA.%s</translation>
    </message>
    <message id="TxtInstrOrdering">
        <source>DRAG THE ITEMS, ORDERING THEM AS REQUIRED.%s</source>
        <translation>ARRASTE OS ITENS, ORGANIZANDO-OS DE ACORDO COM O QUE FOI PEDIDO.%s</translation>
    </message>
    <message id="TxtInstrMatching">
        <source>DRAG THE ITEMS IN THE RIGHT COLUMN, MATCHING THEM WITH THE ITEMS IN THE LEFT COLUMN.%s</source>
        <translation>ARRASTE OS ITENS DA COLUNA DA DIREITA, ASSOCIANDO-OS AOS ITENS PRESENTES À ESQUERDA.%s</translation>
    </message>
    <message id="TxtInstrCompletion">
        <source>WRITE IN THE TEXT BOXES ON THE RIGHT THE %s KEYWORDS REQUESTED AND INSERT THEM INTO THE TEXT BY CLICKING ON THE BUTTON &quot;INSERT&quot;.&#xd;
ATTENTION: THE KEYWORDS NOT INSERTED WILL NOT BE ACQUIRED.</source>
        <translation>ESCREVA NAS CAIXAS À DIREITA AS %s PALAVRAS-CHAVE SOLICITADAS E INSIRA-AS NO TEXTO CLICANDO NO BOTÃO &quot;INSERIR&quot;.&#xd;
ATENÇÃO: AS PALAVRAS NÃO INSERIDAS NÃO SERÃO ADQUIRIDAS.</translation>
    </message>
    <message id="TxtTrue">
        <source>TRUE</source>
        <translation>VERDADEIRO</translation>
    </message>
    <message id="TxtFalse">
        <source>FALSE</source>
        <translation>FALSO</translation>
    </message>
    <message id="TxtKeyword">
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message id="TxtInsert">
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message id="TxtAnswer">
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message id="TxtSending">
        <source>sending...</source>
        <translation>enviando...</translation>
    </message>
    <message id="TxtKeywordsNotInsertedAsk">
        <source>WARNING! Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
Choose &quot;OK&quot; to proceed anyway or &quot;Cancel&quot; to return to the question.</source>
        <translation>ATENÇÃO! Algumas palavras-chave não foram adquiridas (provavelmente o botão &quot;Inserir&quot; não foi pressionado).&#xd;
Escolha &quot;OK&quot; para continuar mesmo assim ou &quot;Cancelar&quot; para retornar à pergunta.</translation>
    </message>
    <message id="TxtKeywordsNotInsertedTimeUp">
        <source>Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
The time for the current question has expired.</source>
        <translation>Algumas palavras-chave não foram adquiridas (provavelmente o botão &quot;Inserir&quot; não foi pressionado).&#xd;
O tempo para a pergunta atual terminou.</translation>
    </message>
    <message id="TxtConfirmOrSkip">
        <source>Confirm your choice or skip the question.&#xd;
To delete the choice, click on &quot;Cancel&quot;.</source>
        <translation>Confirme sua escolha ou pule a pergunta.&#xd;
Para apagar a escolha, clique em &quot;Cancelar&quot;.</translation>
    </message>
    <message id="TxtTimeExpiredConfirm">
        <source>Time expired. Confirm your choice or skip the question.</source>
        <translation>Tempo esgotado. Confirme sua escolha ou pule a pergunta.</translation>
    </message>
    <message id="TxtValidate">
        <source>Validate</source>
        <translation>Confirmar</translation>
    </message>
    <message id="TxtSkip">
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message id="TxtCancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="TxtClose">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="TxtSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="TxtOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TxtTestEndsIn">
        <source>THE TEST WILL END IN %s MINUTES.&#xd;
At the end, the questions not yet dealt with will be considered &quot;skipped&quot;.</source>
        <translation>A PROVA TERMINARÁ EM %s MINUTOS.&#xd;
No final, as perguntas não abordadas serão consideradas &quot;puladas&quot;.</translation>
    </message>
    <message id="TxtUpdateIntro">
        <source>The application will search for an updated version of Veltro Quizmark CLIENT on the author's WEB site.&#xd;
An active Internet connection is necessary.&#xd;
If this workstation is already connected to Veltro LAB / CLASS / TEACHER, it will be disconnected.&#xd;
Do you want to proceed?</source>
        <translation>O programa procurará uma versão atualizada do Veltro Quizmark CLIENT no site WEB do autor.&#xd;
É necessária uma conexão ativa com a Internet.&#xd;
Se estiver conectada, esta estação de trabalho será desconectada do server.&#xd;
Deseja continuar?</translation>
    </message>
    <message id="TxtUpdateNone">
        <source>The version of Veltro Quizmark CLIENT currently installed (%s) is the latest released by the author.&#xd;
No update is currently available.</source>
        <translation>A versão do Veltro Quizmark CLIENT atualmente instalada (%s) é a mais recente lançada pelo autor.&#xd;
Nenhuma atualização disponível no momento.</translation>
    </message>
    <message id="TxtUpdateAvailable">
        <source>The version of Veltro Quizmark CLIENT currently installed (%s) will be updated to the latest one released by the author (%s).&#xd;
The procedure could take a few minutes.&#xd;
To proceed click on &quot;OK&quot;, to interrupt click on &quot;Cancel&quot;.</source>
        <translation>A versão do Veltro Quizmark CLIENT atualmente instalada (%s) será atualizada para a versão mais recente lançada pelo autor (%s).&#xd;
Este procedimento pode durar alguns minutos.&#xd;
Para continuar clique em “OK”, para interromper clique em “Cancelar”.</translation>
    </message>
    <message id="TxtUpdateError">
        <source>There were some problems in the update process.&#xd;
The error message is: &#xd;
%s</source>
        <translation>Foram detectados alguns problemas no procedimento de atualização.&#xd;
A mensagem de erro é: &#xd;
%s</translation>
    </message>
    <message id="TxtUpdateNotWhileConnected">
        <source>The update procedure is not allowed while connected to the teacher's server.</source>
        <translation>O procedimento de atualização não é permitido durante a conexão com o server do professor.</translation>
    </message>
    <message id="TxtUpdateInfoUnreadable">
        <source>The information about the updated version of Veltro Quizmark CLIENT is not readable.&#xd;
It could be a connection issue with the author's WEB site.&#xd;
Retry the update procedure later.</source>
        <translation>As informações relativas à versão atualizada do Veltro Quizmark CLIENT não são legíveis.&#xd;
Pode ter ocorrido um problema de conexão com o site WEB do autor.&#xd;
Tente novamente o procedimento de atualização mais tarde.</translation>
    </message>
    <message id="TxtAccessibleTools">
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message id="TxtAccessibleLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="TxtSettingsNotSaved">
        <source>Veltro Quizmark CLIENT is not able to save the setting.&#xd;
Check the access permissions to computer folders.</source>
        <translation>O Veltro Quizmark CLIENT não consegue salvar a configuração.&#xd;
Verifique as permissões de acesso às pastas do computador.</translation>
    </message>
    <message id="TxtDataFolderNotWritable">
        <source>Veltro Quizmark CLIENT cannot write into its data folder:&#xd;
%s&#xd;
Tests and answers cannot be saved. Close the application and check the access permissions to computer folders.</source>
        <translation>O Veltro Quizmark CLIENT não consegue gravar na sua pasta de dados:&#xd;
%s&#xd;
Provas e respostas não podem ser salvas. Feche o aplicativo e verifique as permissões de acesso às pastas do computador.</translation>
    </message>
    <message id="TxtServerUnreachable">
        <source>%s cannot be reached. Check the address with your teacher; still trying...</source>
        <translation>%s inacessível. Verifique o endereço com o professor; tentando de novo...</translation>
    </message>
    <message id="TxtMoveKeys">
        <source>WITH THE KEYBOARD: CHOOSE AN ITEM WITH THE ARROW KEYS AND MOVE IT WITH CTRL+UP OR CTRL+DOWN.</source>
        <translation>COM O TECLADO: ESCOLHA UM ITEM COM AS SETAS E MOVA-O COM CTRL+CIMA OU CTRL+BAIXO.</translation>
    </message>
    <message id="TxtFiveMinutesLeft">
        <source>Five minutes left.</source>
        <translation>Faltam cinco minutos.</translation>
    </message>
    <message id="TxtOneMinuteLeft">
        <source>One minute left.</source>
        <translation>Falta um minuto.</translation>
    </message>
    <message id="TxtQuestionTimeEnding">
        <source>%s seconds left for this question.</source>
        <translation>Restam %s segundos para esta questão.</translation>
    </message>
    <message id="TxtTimeLeftName">
        <source>Time left: %s</source>
        <translation>Tempo restante: %s</translation>
    </message>
    <message id="TxtStripName">
        <source>Questions of the Test</source>
        <translation>Questões da Prova</translation>
    </message>
    <message id="TxtStripCell">
        <source>Question %s, %s</source>
        <translation>Questão %s, %s</translation>
    </message>
    <message id="TxtStripOpen">
        <source>open</source>
        <translation>aberta</translation>
    </message>
    <message id="TxtStripCurrent">
        <source>on screen</source>
        <translation>na tela</translation>
    </message>
    <message id="TxtStripSkipped">
        <source>skipped</source>
        <translation>pulada</translation>
    </message>
    <message id="TxtStripConfirmed">
        <source>confirmed</source>
        <translation>confirmada</translation>
    </message>
    <message id="TxtOrderingName">
        <source>Items to put in order</source>
        <translation>Itens a ordenar</translation>
    </message>
    <message id="TxtMatchingName">
        <source>Items to match with the left column</source>
        <translation>Itens a associar à coluna da esquerda</translation>
    </message>
    <message id="TxtItemPosition">
        <source>%s, position %s of %s</source>
        <translation>%s, posição %s de %s</translation>
    </message>
    <message id="TxtPictureName">
        <source>Picture: press Enter to enlarge it</source>
        <translation>Imagem: pressione Enter para ampliá-la</translation>
    </message>
    <message id="TxtFormulaName">
        <source>Formula: %s</source>
        <translation>Fórmula: %s</translation>
    </message>
    <message id="TxtHighContrast">
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message id="TxtTimeUsedName">
        <source>Time used: %s%</source>
        <translation>Tempo decorrido: %s%</translation>
    </message>
</context>
</TS>
